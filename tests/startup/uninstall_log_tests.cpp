/*
 * Tests the rewrite of single uninstall log lines directly, then tests FinishInstall on a
 * temporary tree. FinishInstall writes the final settings file, rewrites the log line by line
 * through St4.log, and puts the result back as St4unst.log. These tests fix the order of its
 * steps, since the settings are written before the log is read. They also fix how a missing log, a
 * failed replacement and a missing Windows folder are handled.
 */
#include "StartupFixture.h"

#include "platform/AppError.h"
#include "startup/FinishInstall.h"
#include "startup/UninstallLog.h"

#include <gtest/gtest.h>

namespace {

// One table case: an input line and the line expected back.
struct LineCase {
    const char* line;
    const char* rewritten;
};

class RewriteLine : public ::testing::TestWithParam<LineCase> {};

// As the cases show, a line that contains ".mat" or ".sel" in any letter case gets "Library\"
// after its last backslash. This includes ".select" and a folder named "Prog.mat\". For example,
// "C:\Prog\a.sel,C:\Other\Folder" becomes "...\Other\Library\Folder". A line without such an
// extension, or without any backslash, comes back unchanged.
TEST_P(RewriteLine, InsertsLibraryAfterLastBackslashOfMatrixLines)
{
    EXPECT_EQ(RewriteUninstallLine(QString::fromLatin1(GetParam().line)), QString::fromLatin1(GetParam().rewritten));
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RewriteLine,
    ::testing::Values(LineCase{"C:\\Prog\\abc.mat", "C:\\Prog\\Library\\abc.mat"},
                      LineCase{"C:\\PROG\\ABC.SEL", "C:\\PROG\\Library\\ABC.SEL"},
                      LineCase{"D:\\Other\\m.Mat", "D:\\Other\\Library\\m.Mat"},
                      // the last "\" of the whole line, also behind the file's name
                      LineCase{"C:\\Prog\\a.sel,C:\\Other\\Folder", "C:\\Prog\\a.sel,C:\\Other\\Library\\Folder"},
                      LineCase{"C:\\Prog.mat\\", "C:\\Prog.mat\\Library\\"},
                      LineCase{"C:\\Prog\\x.select", "C:\\Prog\\Library\\x.select"},
                      // no ".mat" or ".sel": unchanged
                      LineCase{"C:\\Prog\\abc.txt", "C:\\Prog\\abc.txt"},
                      LineCase{"C:\\mat\\sel\\file", "C:\\mat\\sel\\file"},
                      LineCase{"", ""},
                      LineCase{"\t  ", "\t  "},
                      // ".mat" without any "\": unchanged
                      LineCase{"abc.mat", "abc.mat"},
                      LineCase{"file=abc.SEL size=12", "file=abc.SEL size=12"}));

class FinishInstallTest : public StartupTest {
protected:
    void SetUp() override
    {
        // InstallPath is set without a trailing backslash; the first test expects FinishInstall to
        // leave it with one.
        tree.write(QStringLiteral("c/WINDOWS/Pendrel.ini"), "[Installationspfad] C:\\APPS\\TOOL\\\r\n");
        settings.InstallPath = QStringLiteral("C:\\APPS\\TOOL");
        settings.ReleaseText = QStringLiteral(" 2.2");
    }
    void WriteLog(const QByteArray& bytes) { tree.write(QStringLiteral("c/APPS/TOOL/St4unst.log"), bytes); }
    QByteArray Log() const { return tree.read(QStringLiteral("c/APPS/TOOL/St4unst.log")); }
    QByteArray Settings() const { return tree.read(QStringLiteral("c/WINDOWS/Pendrel.ini")); }
};

TEST_F(FinishInstallTest, WritesFinalSettingsAndRewritesLogLineByLine)
{
    // The input mixes CRLF, a lone CR, a blank line and a last line with no line ending. The
    // output ends every line with CRLF and keeps the blank line.
    WriteLog("; log\r\nC:\\APPS\\TOOL\\a.mat\rC:\\APPS\\TOOL\\readme.txt\r\n\r\nC:\\APPS\\TOOL\\B.SEL");
    FinishInstall(platform, settings);

    EXPECT_EQ(settings.InstallPath, QStringLiteral("C:\\APPS\\TOOL\\"));
    // Three lines: the version padded and followed by ReleaseText, Progdir without a trailing
    // backslash, and Matdir as Progdir followed by "\Library".
    EXPECT_EQ(Settings(), QByteArray("[Versionsnummer]    2.2\r\n"
                                     "[Progdir]          C:\\APPS\\TOOL\r\n"
                                     "[Matdir]           C:\\APPS\\TOOL\\Library\r\n"));
    EXPECT_EQ(Log(), QByteArray("; log\r\nC:\\APPS\\TOOL\\Library\\a.mat\r\nC:\\APPS\\TOOL\\readme.txt\r\n\r\n"
                                "C:\\APPS\\TOOL\\Library\\B.SEL\r\n"));
    // The intermediate St4.log must not remain after a successful run.
    EXPECT_FALSE(tree.exists(QStringLiteral("c/APPS/TOOL/St4.log")));
}

TEST_F(FinishInstallTest, EmptyLogStaysEmpty)
{
    WriteLog("");
    FinishInstall(platform, settings);
    EXPECT_EQ(Log(), QByteArray());
    // The folder holds only the log afterwards, so no intermediate file is left even when there is
    // nothing to rewrite.
    EXPECT_EQ(tree.list(QStringLiteral("c/APPS/TOOL")), QStringList{QStringLiteral("St4unst.log")});
}

TEST_F(FinishInstallTest, MissingLogRaisesAfterSettingsAreFinal)
{
    // The folder exists but holds no log, so opening the log fails with FileNotFound, after the
    // settings have been written.
    tree.mkdir(QStringLiteral("c/APPS/TOOL"));
    try {
        FinishInstall(platform, settings);
        FAIL() << "no error";
    } catch (const AppError& error) {
        EXPECT_EQ(error.number(), Err::FileNotFound);
    }
    EXPECT_TRUE(Settings().startsWith("[Versionsnummer]"));
    EXPECT_FALSE(tree.exists(QStringLiteral("c/APPS/TOOL/St4.log")));
}

TEST_F(FinishInstallTest, FailedRenameKeepsOldLogWhole)
{
    WriteLog("C:\\APPS\\TOOL\\a.mat\r\n");
    LinuxFiles::FaultHook hook;
    // A fault is injected on deleting any path ending in St4.log. FinishInstall then raises, the
    // old log stays whole, and St4.log keeps the rewritten lines. The original is thus replaced
    // only after the new copy is complete.
    hook.onDelete = [](const QString& host) { return host.endsWith(QLatin1String("St4.log")) ? EIO : 0; };
    tree.files.SetFaultHook(hook);

    EXPECT_THROW(FinishInstall(platform, settings), AppError);
    EXPECT_EQ(Log(), QByteArray("C:\\APPS\\TOOL\\a.mat\r\n"));
    EXPECT_EQ(tree.read(QStringLiteral("c/APPS/TOOL/St4.log")), QByteArray("C:\\APPS\\TOOL\\Library\\a.mat\r\n"));
}

TEST_F(FinishInstallTest, SettingsFileKeepsItsNameOrIsMadeInCapitals)
{
    WriteLog("");
    FinishInstall(platform, settings);
    // An existing settings file is rewritten under its own spelling.
    EXPECT_EQ(tree.list(QStringLiteral("c/WINDOWS")), QStringList{QStringLiteral("Pendrel.ini")});

    // Gone since it was read: completion makes it anew under its own spelling.
    QFile::remove(tree.host(QStringLiteral("c/WINDOWS/Pendrel.ini")));
    FinishInstall(platform, settings);
    // When the file no longer exists, it is created as "PENDREL.ini".
    EXPECT_EQ(tree.list(QStringLiteral("c/WINDOWS")), QStringList{QStringLiteral("PENDREL.ini")});
    EXPECT_TRUE(tree.read(QStringLiteral("c/WINDOWS/PENDREL.ini")).startsWith("[Versionsnummer]    2.2\r\n"));
}

TEST_F(FinishInstallTest, NoWindowsDirectoryWritesSettingsInRootOfCurrentDrive)
{
    WriteLog("");
    // With no Windows folder, the settings go to the root of the c drive instead.
    QDir(tree.host(QStringLiteral("c/WINDOWS"))).removeRecursively();
    FinishInstall(platform, settings);
    EXPECT_TRUE(tree.read(QStringLiteral("c/PENDREL.ini")).startsWith("[Versionsnummer]    2.2\r\n"));
}

}  // namespace
