// The one line writer, atomic replacement and copies, with faults injected into the layer.
#include "platform/AppError.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/TempDriveTree.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Fails every write once bytesSoFar reaches limit, with error.
LinuxFiles::FaultHook FailWritesFrom(qint64 limit, int error)
{
    LinuxFiles::FaultHook hook;
    // The hook returns an errno to fail the write and 0 to let it through. With limit 0 the first
    // write already fails, because bytesSoFar starts at 0.
    hook.onWrite = [=](const QString&, qint64 bytesSoFar) { return bytesSoFar >= limit ? error : 0; };
    return hook;
}

LinuxFiles::FaultHook FailClose(int error)
{
    LinuxFiles::FaultHook hook;
    // Only closing is faulted; every write before it succeeds.
    hook.onClose = [=](const QString&) { return error; };
    return hook;
}

class FilesWriter : public ::testing::Test {
protected:
    // C:\Out has to exist for every output and copy test.
    void SetUp() override { tree.mkdir("c/Out"); }
    TempDriveTree tree;
    // This is declared after tree so that the reference binds to a constructed object.
    LinuxFiles& files = tree.files;
};

TEST_F(FilesWriter, writesCrLfInTheCodePage)
{
    auto writer = files.OpenOutput("C:\\out\\New.txt");
    // Each of these nine characters becomes one byte in the default code page, and the line ends
    // in CR LF.
    writer->WriteLine(QString::fromUtf8("Gr\u00fc\u00dfe \u00e4 \u20ac"));
    // An empty line still writes CR LF. The embedded "\n" on the next line is written unchanged,
    // not turned into CR LF.
    writer->WriteLine(QString());
    writer->WriteLine("a\nb");
    writer->Close();
    EXPECT_EQ(tree.read("c/Out/New.txt"), QByteArray("Gr\xfc\xdf" "e \xe4 \x80\r\n\r\na\nb\r\n"));

    // A second LinuxFiles over the same root, but with UTF-8, writes the same letter as two bytes.
    LinuxFiles utf8(tree.root(), QStringLiteral("UTF-8"));
    auto u = utf8.OpenOutput("C:\\Out\\u.txt");
    u->WriteLine(QString::fromUtf8("\u00e4"));
    u->Close();
    EXPECT_EQ(tree.read("c/Out/u.txt"), QByteArray("\xc3\xa4\r\n"));
}

TEST_F(FilesWriter, unencodableCharacters_becomeOneByteEach)
{
    auto writer = files.OpenOutput("C:\\Out\\x.txt");
    writer->WriteLine(QString::fromUtf8("a\u4e2d\u0416b"));
    writer->Close();
    EXPECT_EQ(tree.read("c/Out/x.txt"), "a??b\r\n");
}

TEST_F(FilesWriter, output_droppedWithoutClose_keepsWhatWasWritten)
{
    {
        // This writer leaves scope without Close, yet what it wrote stays in the file; compare
        // OpenReplace below, where dropping the writer keeps the old file.
        auto writer = files.OpenOutput("C:\\Out\\log.txt");
        writer->WriteLine("kept");
    }
    EXPECT_EQ(tree.read("c/Out/log.txt"), "kept\r\n");
}

TEST_F(FilesWriter, roundTrip_throughReaderAndWriter)
{
    const QString lines[] = {QString::fromUtf8("\u00e4\u00f6\u00fc"), "", " trailing  ", "tab\there"};
    auto writer = files.OpenReplace("C:\\Out\\r.txt");
    for (const QString& line : lines)
        writer->WriteLine(line);
    writer->Close();
    // The path is spelled in another case, and the file must still be found.
    auto reader = files.OpenInput("c:\\OUT\\R.TXT");
    for (const QString& line : lines)
        EXPECT_EQ(reader->ReadLine(), line);
    // The last CR LF does not produce an extra empty line at the end.
    EXPECT_TRUE(reader->AtEnd());
}

TEST_F(FilesWriter, largeOutput_isComplete)
{
    auto writer = files.OpenOutput("C:\\Out\\big.txt");
    const QString line(999, QLatin1Char('x'));
    for (int i = 0; i < 1000; ++i)
        writer->WriteLine(line);
    writer->Close();
    // 1000 lines of 999 characters plus CR LF come to 1000 * 1001 = 1,001,000 bytes, so no
    // buffered data may be lost.
    EXPECT_EQ(tree.read("c/Out/big.txt").size(), 1000 * 1001);
}

TEST_F(FilesWriter, replace_takesEffectOnlyAtClose)
{
    tree.write("c/Out/Pendrel.ini", "old\r\n");
    auto writer = files.OpenReplace("C:\\OUT\\PENDREL.INI");
    writer->WriteLine("new");
    // Until Close, the old content is still what is on disk.
    EXPECT_EQ(tree.read("c/Out/Pendrel.ini"), "old\r\n");
    writer->Close();
    EXPECT_EQ(tree.read("c/Out/Pendrel.ini"), "new\r\n");
    // The file keeps its old spelling, and no temporary file is left beside it.
    EXPECT_EQ(tree.list("c/Out"), QStringList{"Pendrel.ini"});
}

TEST_F(FilesWriter, replace_keepsTheOldFileOnEveryFailure)
{
    struct {
        const char* name;
        LinuxFiles::FaultHook hook;
        // 2000 lines of 99 characters plus CR LF are 202,000 bytes, so the fault at 100,000 bytes
        // strikes part way through.
        int error;  // 0: the writer is dropped without Close
    } const cases[] = {
        {"dropped without Close", {}, 0},
        {"disk full part way", FailWritesFrom(100 * 1000, ENOSPC), Err::DiskFull},
        {"disk full at once", FailWritesFrom(0, ENOSPC), Err::DiskFull},
        {"quota", FailWritesFrom(0, EDQUOT), Err::DiskFull},
        {"failing close", FailClose(EIO), Err::DeviceIO},
        {"disk full at close", FailClose(ENOSPC), Err::DiskFull},
    };
    for (const auto& c : cases) {
        // The old file is rewritten for every case, so each case starts from the same content.
        tree.write("c/Out/St4unst.log", "old\r\n");
        // The first case installs an empty hook, which also clears any hook left from before.
        files.SetFaultHook(c.hook);
        int error = -1;
        {
            auto writer = files.OpenReplace("C:\\Out\\st4unst.log");
            error = ErrorOf([&] {
                for (int i = 0; i < 2000; ++i)
                    writer->WriteLine(QString(99, QLatin1Char('n')));
                // Close runs only when a fault is expected; otherwise the writer is dropped at the
                // end of the block.
                if (c.error != 0)
                    writer->Close();
            });
            // A second Close on a failed writer must report the same error again.
            if (error > 0) {  // a failed writer stays failed
                EXPECT_EQ(ErrorOf([&] { writer->Close(); }), c.error) << c.name;
            }
        }
        EXPECT_EQ(error, c.error) << c.name;
        EXPECT_EQ(tree.read("c/Out/St4unst.log"), "old\r\n") << c.name;
        // No temporary file may be left beside the kept original.
        EXPECT_EQ(tree.list("c/Out"), QStringList{"St4unst.log"}) << c.name;
    }
}

TEST_F(FilesWriter, replace_ofANewFile_leavesNothingOnFailure)
{
    files.SetFaultHook(FailClose(EIO));
    auto writer = files.OpenReplace("C:\\Out\\fresh.txt");
    writer->WriteLine("x");
    EXPECT_EQ(ErrorOf([&] { writer->Close(); }), Err::DeviceIO);
    // A replace that fails at Close, for a file that did not exist before, leaves the folder
    // empty.
    EXPECT_TRUE(tree.list("c/Out").isEmpty());
}

TEST_F(FilesWriter, output_reportsDiskFullAndFailingClose)
{
    files.SetFaultHook(FailWritesFrom(0, ENOSPC));
    auto full = files.OpenOutput("C:\\Out\\a.txt");
    // The fault may surface in WriteLine or in Close, so both run inside one ErrorOf.
    EXPECT_EQ(ErrorOf([&] {
                  full->WriteLine("x");
                  full->Close();
              }),
              Err::DiskFull);
    files.SetFaultHook(FailClose(EIO));
    auto failing = files.OpenOutput("C:\\Out\\b.txt");
    failing->WriteLine("x");
    EXPECT_EQ(ErrorOf([&] { failing->Close(); }), Err::DeviceIO);
}

class FilesCopy : public FilesWriter {
protected:
    void SetUp() override
    {
        // The base SetUp creates c/Out before the 300,000-byte source is written.
        FilesWriter::SetUp();
        source = QByteArray(300 * 1000, 's');
        tree.write("c/Tolvex/Result.mat", source);
    }
    QByteArray source;
};

TEST_F(FilesCopy, copiesEveryByte_replacingTheTarget)
{
    tree.write("c/Out/result.MAT", "older and longer than nothing");
    // The target exists as "result.MAT". It is found ignoring case, overwritten fully despite
    // being shorter, and keeps its spelling.
    files.CopyFile("C:\\tolvex\\RESULT.MAT", "C:\\Out\\Result.mat");
    EXPECT_EQ(tree.read("c/Out/result.MAT"), source);
    EXPECT_EQ(tree.list("c/Out"), QStringList{"result.MAT"});
    files.CopyFile("C:\\Tolvex\\Result.mat", "C:\\Out\\Copy.mat");
    EXPECT_EQ(tree.read("c/Out/Copy.mat"), source);
    tree.write("c/Tolvex/empty.sel", "");
    // An empty source still produces a target file.
    files.CopyFile("C:\\Tolvex\\empty.sel", "C:\\Out\\empty.sel");
    EXPECT_TRUE(tree.exists("c/Out/empty.sel"));
}

TEST_F(FilesCopy, failures_leaveNoPartialTargetAndTheSourceIntact)
{
    struct {
        const char* name;
        LinuxFiles::FaultHook hook;
        int error;
    } const cases[] = {
        {"disk full part way", FailWritesFrom(100 * 1000, ENOSPC), Err::DiskFull},
        {"disk full at first byte", FailWritesFrom(0, ENOSPC), Err::DiskFull},
        {"write error", FailWritesFrom(200 * 1000, EIO), Err::DeviceIO},
        {"failing close", FailClose(EIO), Err::DeviceIO},
        {"no permission on write", FailWritesFrom(0, EACCES), Err::PermissionDenied},
    };
    for (const auto& c : cases) {
        // Each fault is tried both with the target absent and with an old target present.
        for (const bool targetExisted : {false, true}) {
            if (targetExisted)
                tree.write("c/Out/Result.mat", "old");
            else
                QFile::remove(tree.host("c/Out/Result.mat"));
            files.SetFaultHook(c.hook);
            EXPECT_EQ(ErrorOf([&] { files.CopyFile("C:\\Tolvex\\Result.mat", "C:\\Out\\Result.mat"); }), c.error)
                << c.name;
            if (targetExisted) {
                EXPECT_EQ(tree.read("c/Out/Result.mat"), "old") << c.name;
            }
            // A target that did not exist is never created, and an old one is neither left partial
            // nor joined by a temporary file.
            EXPECT_EQ(tree.list("c/Out"), targetExisted ? QStringList{"Result.mat"} : QStringList{}) << c.name;
            EXPECT_EQ(tree.read("c/Tolvex/Result.mat"), source) << c.name;
        }
    }
}

TEST_F(FilesCopy, faultAtAnyByte_strikesNearThatByte)
{
    tree.write("c/Tolvex/small.sel", "0123456789");
    // Limits under 10 run on the 10-byte file, and the others on the 300,000-byte source.
    for (const qint64 limit : {qint64(1), qint64(5), qint64(9), qint64(70000), qint64(299999)}) {
        const QString from = limit < 10 ? "C:\\Tolvex\\small.sel" : "C:\\Tolvex\\Result.mat";
        qint64 reached = 0;
        LinuxFiles::FaultHook hook;
        hook.onWrite = [&](const QString&, qint64 bytesSoFar) {
            reached = bytesSoFar;
            return bytesSoFar >= limit ? ENOSPC : 0;
        };
        files.SetFaultHook(hook);
        EXPECT_EQ(ErrorOf([&] { files.CopyFile(from, "C:\\Out\\x"); }), Err::DiskFull) << limit;
        // The last byte count seen may pass the limit by at most an eighth plus one. For limit
        // 70000 the bound is 78751, and for limit 1 it is 2.
        EXPECT_LE(reached, limit + limit / 8 + 1) << limit;
        EXPECT_FALSE(tree.exists("c/Out/x"));
    }
}

TEST_F(FilesCopy, hookSeesTheTargetHostPath)
{
    QStringList seen;
    LinuxFiles::FaultHook hook;
    hook.onWrite = [&](const QString& path, qint64) {
        // Both hooks record the path they are given, so every write and close can be checked.
        seen << path;
        return 0;
    };
    hook.onClose = [&](const QString& path) {
        seen << path;
        return 0;
    };
    files.SetFaultHook(hook);
    files.CopyFile("C:\\Tolvex\\Result.mat", "C:\\Out\\x.mat");
    ASSERT_FALSE(seen.isEmpty());
    seen.removeDuplicates();
    // After duplicates are removed, only the host path of the final target may remain.
    EXPECT_EQ(seen, QStringList{tree.host("c/Out/x.mat")});
}

TEST_F(FilesCopy, badSourcesAndTargets)
{
    tree.mkdir("c/Out/Folder");
    const struct {
        const char* source;
        const char* target;
        int error;
    } cases[] = {
        {"C:\\Tolvex\\missing.mat", "C:\\Out\\x", Err::FileNotFound},
        {"C:\\Nowhere\\Result.mat", "C:\\Out\\x", Err::PathNotFound},
        {"C:\\Tolvex\\Result.mat", "C:\\Out\\Missing\\x", Err::PathNotFound},
        {"C:\\Tolvex", "C:\\Out\\x", Err::PathFileAccess},
        {"C:\\Tolvex\\Result.mat", "C:\\Out\\Folder", Err::PathFileAccess},
        {"C:\\Tolvex\\Result.mat", "Q:\\x", Err::DeviceUnavailable},
        {"C:\\Tolvex\\Result.mat", "c:\\TOLVEX\\result.mat", Err::PermissionDenied},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorOf([&] { files.CopyFile(c.source, c.target); }), c.error) << c.source << " -> " << c.target;
    EXPECT_EQ(tree.read("c/Tolvex/Result.mat"), source);
    // No case may leave a file behind in c/Out.
    EXPECT_EQ(tree.list("c/Out"), QStringList{"Folder"});
}

}  // namespace

namespace {

TEST_F(FilesCopy, newTarget_takesTheSourcesPermissionBits)
{
    const QByteArray engine = QFile::encodeName(tree.host("c/Tolvex/Result.mat"));
    ::chmod(engine.constData(), 0755);
    files.CopyFile("C:\\Tolvex\\Result.mat", "C:\\Out\\run.exe");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(tree.host("c/Out/run.exe")).constData(), &st), 0);
    EXPECT_TRUE(st.st_mode & S_IXUSR);
}

TEST_F(FilesWriter, replace_throughASymbolicLink_replacesTheLinkedFile)
{
    tree.write("c/Real/Pendrel.ini", "old\r\n");
    ASSERT_EQ(::symlink(QFile::encodeName(tree.host("c/Real/Pendrel.ini")).constData(),
                        QFile::encodeName(tree.host("c/Out/Pendrel.ini")).constData()),
              0);
    // c/Out/Pendrel.ini is a symbolic link to c/Real/Pendrel.ini.
    auto writer = files.OpenReplace("C:\\Out\\Pendrel.ini");
    writer->WriteLine("new");
    writer->Close();
    // The new content lands in the linked file, and the link still leads to it.
    EXPECT_EQ(tree.read("c/Real/Pendrel.ini"), "new\r\n");
    EXPECT_EQ(tree.read("c/Out/Pendrel.ini"), "new\r\n");
    // No temporary file is left beside the real file either.
    EXPECT_EQ(tree.list("c/Real"), QStringList{"Pendrel.ini"});
}

}  // namespace
