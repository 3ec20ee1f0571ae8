/*
 * Tests ReadSettings on settings files written into the fixture tree. It covers which bracketed
 * keys are taken, how their values are trimmed, where the file is looked for, and that an
 * unreadable file shows one error box and ends the program. Settings start from known earlier
 * values, so each case shows what the file changed. Other tests check that the lines
 * FinalSettingsLines produces read back to the install folder, and that random, huge or odd input
 * ends normally.
 */
#include "settings/ReadSettings.h"
#include "settings/SettingsFile.h"
#include "settings_fixture.h"

#include <QDir>
#include <QRandomGenerator>

#include <functional>

namespace {
using namespace Qt::StringLiterals;

const QString IniHost = u"c/WINDOWS/Pendrel.ini"_s;
const QString CantRead = u"Can't read Inifile - Please check Pendri.ini  !"_s;

class ReadSettingsTest : public SettingsFixture {
protected:
    // What a reading starts from: earlier values that only the file may change.
    ProgramSettings settings{u"old progdir"_s, u"old path"_s, true, u" 2.2"_s};

    // Reads the settings; true when the program ended.
    bool Read()
    {
        // ReadSettings leaves by throwing ProgramEnded when it ends the program, so catching it
        // turns the end into a return value.
        try {
            ReadSettings(platform, settings);
        } catch (const ProgramEnded&) {
            return true;
        }
        return false;
    }

    void ExpectFailedAndEnded(bool ended)
    {
        // An unreadable file must both throw and mark the fake system ended, after exactly one
        // error box.
        EXPECT_TRUE(ended);
        EXPECT_TRUE(system.ended);
        ASSERT_EQ(ui.boxes.size(), 1);
        EXPECT_EQ(ui.boxes[0].prompt, CantRead);
        EXPECT_EQ(ui.boxes[0].flags, 48);
        EXPECT_EQ(ui.boxes[0].title, u"ERROR"_s);
    }
};

// The bytes to read and the ProgDir, InstallPath and InstallPending expected afterwards.
struct FileCase {
    const char* name;
    QByteArray bytes;
    QString progDir;
    QString installPath;
    bool pending;
};

TEST_F(ReadSettingsTest, entries_areReadAsTheFormatSays)
{
    const QString old = u"old progdir"_s, oldPath = u"old path"_s;
    // Keys match in any case but only at the very start of a line. After "]" only spaces are
    // skipped, so a tab and what follows stay, as do trailing blanks. One trailing backslash is
    // cut from the install path. InstallPending starts true but ends true only when that key is
    // found, even with an empty value. Lines end at CR LF or a lone CR, a lone LF stays in the
    // value, NULs are kept, and the last line of a key wins.
    const FileCase cases[] = {
        {"capitals in the key", "[PROGDIR] C:\\X\r\n", u"C:\\X"_s, oldPath, false},
        {"install key in capitals", "[INSTALLATIONSPFAD] C:\\T\\\r\n", old, u"C:\\T"_s, true},
        {"blanks before the bracket", "  [Progdir] C:\\X\r\n [Installationspfad] C:\\T\r\n", old, oldPath, false},
        {"no blank after the bracket", "[Progdir]C:\\X\r\n", u"C:\\X"_s, oldPath, false},
        {"nothing after the key", "[Progdir]\r\n", u""_s, oldPath, false},
        {"a tab ends the blanks", "[Progdir]  \t  C:\\X\r\n", u"\t  C:\\X"_s, oldPath, false},
        {"a bracket in the value", "[Progdir] C:\\a]b]\r\n", u"C:\\a]b]"_s, oldPath, false},
        {"trailing blanks kept", "[Progdir] C:\\X   \r\n", u"C:\\X   "_s, oldPath, false},
        {"one trailing backslash removed", "[Installationspfad] C:\\T\\\\\r\n", old, u"C:\\T\\"_s, true},
        {"install path without backslash", "[Installationspfad] C:\\T\r\n", old, u"C:\\T"_s, true},
        {"empty install path", "[Installationspfad]\r\n", old, u""_s, true},
        {"the later line wins", "[Progdir] C:\\A\r\n[progdir] C:\\B\r\n[Installationspfad] C:\\I\r\n"
                                "[Installationspfad] D:\\J\\\r\n",
         u"C:\\B"_s, u"D:\\J"_s, true},
        {"other keys and plain lines", "\r\n[Matdir] C:\\M\r\n[Versionsnummer] 2.2\r\nProgdir C:\\P\r\n[Other] x\r\n",
         old, oldPath, false},
        {"empty file", "", old, oldPath, false},
        {"CR-only line ends", "[Progdir] C:\\A\r[Installationspfad] C:\\I\\\r", u"C:\\A"_s, u"C:\\I"_s, true},
        {"LF alone is a character", "[Progdir] C:\\A\n[Installationspfad] C:\\I\n", u"C:\\A\n[Installationspfad] C:\\I\n"_s,
         oldPath, false},
        {"NUL characters", QByteArray("[Progdir] C:\\A\0B\r\n\0[Installationspfad] C:\\I\r\n", 38),
         QString::fromUtf16(u"C:\\A\0B", 6), oldPath, false},
        {"last line without line end", "[Progdir] C:\\A\r\n[Progdir] C:\\B", u"C:\\B"_s, oldPath, false},
    };
    for (const FileCase& c : cases) {
        // Read changes settings in place, so each row starts again from the same earlier values.
        settings = ProgramSettings{old, oldPath, true, u" 2.2"_s};
        tree.write(IniHost, c.bytes);
        EXPECT_FALSE(Read()) << c.name;
        EXPECT_EQ(settings.ProgDir, c.progDir) << c.name;
        EXPECT_EQ(settings.InstallPath, c.installPath) << c.name;
        EXPECT_EQ(settings.InstallPending, c.pending) << c.name;
        EXPECT_EQ(settings.ReleaseText, u" 2.2"_s) << c.name;
    }
    EXPECT_TRUE(ui.boxes.isEmpty());
}

TEST_F(ReadSettingsTest, finalForm_readBack_givesTheInstallationFolder)
{
    const ProgramSettings written{QString(), u"C:\\APPS\\TOOL\\"_s, false, u" 2.2"_s};
    // Keys are padded to one column, Progdir drops the trailing backslash and Matdir adds Library.
    // Writing through an upper-case Windows name and reading back shows the name matches without
    // case and the padding is skipped. With no install key, InstallPending stays false and
    // InstallPath untouched.
    const QStringList lines = FinalSettingsLines(written);
    EXPECT_EQ(lines, (QStringList{u"[Versionsnummer]    2.2"_s, u"[Progdir]          C:\\APPS\\TOOL"_s,
                                  u"[Matdir]           C:\\APPS\\TOOL\\Library"_s}));
    auto writer = tree.files.OpenReplace(u"C:\\WINDOWS\\PENDREL.ini"_s);
    for (const QString& line : lines)
        writer->WriteLine(line);
    writer->Close();

    settings.ProgDir.clear();
    EXPECT_FALSE(Read());
    EXPECT_EQ(settings.ProgDir, u"C:\\APPS\\TOOL"_s);
    EXPECT_FALSE(settings.InstallPending);
    EXPECT_EQ(settings.InstallPath, u"old path"_s);
    EXPECT_EQ(settings.ReleaseText, u" 2.2"_s);
}

TEST_F(ReadSettingsTest, finalForm_installPathWithoutBackslash_losesNoCharacter)
{
    const ProgramSettings written{QString(), u"C:\\APPS\\TOOL"_s, false, u" 2.2"_s};
    // mid(1) skips the version line, leaving only the two path lines to compare.
    EXPECT_EQ(FinalSettingsLines(written).mid(1),
              (QStringList{u"[Progdir]          C:\\APPS\\TOOL"_s, u"[Matdir]           C:\\APPS\\TOOL\\Library"_s}));
}

TEST_F(ReadSettingsTest, noWindowsDirectory_readsTheRootOfTheCurrentDrive)
{
    // With no WINDOWS folder, the file comes from the root of the current drive, not from drive C
    // or the current directory, so of the three candidates D:\ROOT wins.
    ASSERT_TRUE(QDir(tree.host(u"c/WINDOWS"_s)).removeRecursively());
    tree.write(u"d/Pendrel.ini"_s, "[Progdir] D:\\ROOT\r\n");
    tree.write(u"c/Pendrel.ini"_s, "[Progdir] C:\\ROOT\r\n");
    tree.write(u"d/Sub/Pendrel.ini"_s, "[Progdir] D:\\SUB\r\n");
    tree.files.ChangeDrive(u"D"_s);
    tree.files.ChangeDirectory(u"D:\\Sub"_s);
    EXPECT_FALSE(Read());
    EXPECT_EQ(settings.ProgDir, u"D:\\ROOT"_s);
}

TEST_F(ReadSettingsTest, unreadableFile_showsItsMessageAndEnds)
{
    // Rows build on one another: the folder made in the second row goes away with WINDOWS in the
    // third. The box list and the ended flag are reset per row, and a failed read must leave
    // InstallPending false although it started true.
    const struct {
        const char* name;
        std::function<void()> arrange;
    } cases[] = {
        {"no file", [] {}},
        {"a folder of that name", [&] { tree.mkdir(IniHost); }},
        {"no Windows directory and no file in the root",
         [&] { QDir(tree.host(u"c/WINDOWS"_s)).removeRecursively(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        ui.boxes.clear();
        system.ended = false;
        ExpectFailedAndEnded(Read());
        EXPECT_FALSE(settings.InstallPending);
    }
}

TEST_F(ReadSettingsTest, badInput_neverCrashes)
{
    QByteArray random(256 * 1024, '\0');
    // A fixed seed makes the random bytes the same on every run.
    QRandomGenerator generator(20261215);
    for (char& byte : random)
        byte = char(generator.bounded(256));
    // A 10 MB Progdir line followed by an install key checks that a very long line neither crashes
    // the read nor hides the key after it.
    QByteArray longLine = "[Progdir] " + QByteArray(10 * 1024 * 1024, 'x') + "\r\n[Installationspfad] C:\\I\r\n";
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"random bytes", random},
        {"a 10 MB line", longLine},
        {"unmappable bytes", "[Progdir] C:\\\x81\x8d\x8f\x90\x9d\r\n"},
        {"only line ends", "\r\r\n\r\n\n\r"},
    };
    for (const auto& c : cases) {
        tree.write(IniHost, c.bytes);
        EXPECT_FALSE(Read()) << c.name;
    }
    EXPECT_TRUE(ui.boxes.isEmpty());

    tree.write(IniHost, longLine);
    Read();
    EXPECT_EQ(settings.ProgDir.size(), 10 * 1024 * 1024);
    EXPECT_TRUE(settings.InstallPending);

    // Each byte maps to one character: 0x81 and 0x8d are kept and 0xe4 becomes U+00E4, so "C:\"
    // plus three bytes gives a size of 6.
    tree.write(IniHost, "[Progdir] C:\\\x81\x8d\xe4\r\n");
    Read();
    EXPECT_EQ(settings.ProgDir.size(), 6);
    EXPECT_TRUE(settings.ProgDir.endsWith(QChar(0xe4)));
}
}  // namespace
