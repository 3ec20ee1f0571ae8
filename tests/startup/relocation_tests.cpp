/*
 * Tests MakeDirPath and frmStartup::RelocateLibrary on the file layer over a temporary drive tree,
 * with a fake interface and clock. The MakeDirPath cases start in C:\A, which holds a folder B and
 * a file F. They check the result, the current directory, the folder made, the single failure box
 * and the pointer. The RelocateLibrary cases put files into C:\APPS\TOOL and record Label1's text
 * at each clock yield. They check what lands in LIBRARY, the waits, InstallPath and the failure
 * boxes, including those that end the program.
 */
#include "StartupFixture.h"

#include "startup/MakeDirPath.h"
#include "startup/frmStartup.h"

#include <gtest/gtest.h>

namespace {

// The box text both MakeDirPath and RelocateLibrary's failure cases expect when a folder cannot be
// made.
const QString kDirFailure = QStringLiteral("Fatal Error  Datenverzeichnis kann  nicht angelegt werden");

struct DirCase {
    const char* name;
    const char* path;
    bool made;
    const char* currentDir;   // after the call
    const char* hostFolder;   // a folder that exists afterwards ("" for none)
};

class MakeDirPathTest : public StartupTest, public ::testing::WithParamInterface<DirCase> {};

TEST_P(MakeDirPathTest, MakesAndEntersEachFolder)
{
    const DirCase& c = GetParam();
    tree.mkdir(QStringLiteral("c/A/B"));
    tree.write(QStringLiteral("c/A/F"), "a file");
    tree.files.ChangeDirectory(QStringLiteral("C:\\A"));

    // On success the current directory is left in the deepest folder, without a trailing
    // backslash; on failure it is back in C:\A.
    EXPECT_EQ(MakeDirPath(platform, QString::fromLatin1(c.path)), c.made);

    EXPECT_EQ(tree.files.CurrentDirectory(), QString::fromLatin1(c.currentDir));
    if (*c.hostFolder) {
        EXPECT_TRUE(QFileInfo(tree.host(QString::fromLatin1(c.hostFolder))).isDir());
    }
    // A failure shows exactly one box, with flags 48 and title SETUP; a success shows none.
    ASSERT_EQ(ui.boxes.size(), c.made ? 0 : 1);
    if (!c.made) {
        EXPECT_EQ(ui.boxes[0].prompt, kDirFailure);
        EXPECT_EQ(ui.boxes[0].flags, 48);
        EXPECT_EQ(ui.boxes[0].title, QStringLiteral("SETUP"));
    }
    // The hourglass is the first pointer set, and the default pointer is back at the end, whether
    // MakeDirPath succeeds or fails.
    EXPECT_EQ(ui.pointers.first(), Pointer::Hourglass);
    EXPECT_EQ(ui.pointer, Pointer::Default);
}

// A lower-case path ends in C:\A\B as the folders are spelled on disk. An empty drive, a missing
// drive or a file in the way fails and leaves C:\A current.
INSTANTIATE_TEST_SUITE_P(
    Paths, MakeDirPathTest,
    ::testing::Values(DirCase{"BelowTwoExistingLevels", "C:\\A\\B\\LIBRARY\\", true, "C:\\A\\B\\LIBRARY", "c/A/B/LIBRARY"},
                      DirCase{"WithoutTrailingBackslash", "C:\\A\\B\\NEW", true, "C:\\A\\B\\NEW", "c/A/B/NEW"},
                      DirCase{"ExistingInOtherCase", "c:\\a\\b\\", true, "C:\\A\\B", "c/A/B"},
                      DirCase{"DriveRootAlone", "C:\\", true, "C:\\", ""},
                      DirCase{"EmptyInstallPath", "\\LIBRARY\\", false, "C:\\A", ""},
                      DirCase{"NoSuchDrive", "Q:\\X\\", false, "C:\\A", ""},
                      DirCase{"FileNamedLikeAFolder", "C:\\A\\F\\G\\", false, "C:\\A", ""}),
    [](const auto& info) { return std::string(info.param.name); });

class RelocateTest : public StartupTest {
protected:
    void SetUp() override
    {
        window = std::make_unique<frmStartup>(platform, settings);
        window->Label1->setText(QStringLiteral("before"));
        settings.InstallPath = QStringLiteral("C:\\APPS\\TOOL");
        tree.mkdir(QStringLiteral("c/APPS/TOOL"));
        // Records Label1's text at each yield, skipping repeats, so shown lists the files in the
        // order they were announced.
        clock.onYield = [this] {
            const QString text = window->Label1->text();
            if (shown.isEmpty() || shown.last() != text)
                shown.append(text);
        };
    }
    void Put(const QString& name, const QByteArray& bytes = "data") { tree.write(QStringLiteral("c/APPS/TOOL/") + name, bytes); }
    QStringList Library() const { return tree.list(QStringLiteral("c/APPS/TOOL/LIBRARY")); }

    std::unique_ptr<frmStartup> window;
    QStringList shown;  // Label1's texts during the waits
};

TEST_F(RelocateTest, MovesMatThenSelOneASecondIntoLibrary)
{
    Put(QStringLiteral("b.mat"), "bee");
    Put(QStringLiteral("a.sel"));
    Put(QStringLiteral("a.mat"));
    Put(QStringLiteral("notes.txt"));

    window->RelocateLibrary();

    EXPECT_EQ(Library(), (QStringList{QStringLiteral("a.mat"), QStringLiteral("a.sel"), QStringLiteral("b.mat")}));
    EXPECT_EQ(tree.list(QStringLiteral("c/APPS/TOOL")), (QStringList{QStringLiteral("LIBRARY"), QStringLiteral("notes.txt")}));
    EXPECT_EQ(tree.read(QStringLiteral("c/APPS/TOOL/LIBRARY/b.mat")), QByteArray("bee"));
    // All .mat files go first in name order, then the .sel files. Three files give three texts and
    // 3000 ms of sleep, and notes.txt stays behind.
    EXPECT_EQ(shown, (QStringList{QStringLiteral("Processing file a.mat"), QStringLiteral("Processing file b.mat"),
                                  QStringLiteral("Processing file a.sel")}));
    EXPECT_EQ(clock.slept, 3000);
    EXPECT_EQ(window->Label1->text(), QStringLiteral("Processing file a.sel"));
    // RelocateLibrary gives InstallPath its trailing backslash and leaves the install folder as
    // the current directory.
    EXPECT_EQ(settings.InstallPath, QStringLiteral("C:\\APPS\\TOOL\\"));
    EXPECT_EQ(tree.files.CurrentDirectory(), QStringLiteral("C:\\APPS\\TOOL"));
    EXPECT_EQ(ui.pointer, Pointer::Default);
    EXPECT_TRUE(ui.boxes.isEmpty());
}

TEST_F(RelocateTest, ExistingLibraryIsNoFailureAndItsOldCopiesAreReplaced)
{
    // A copy already in LIBRARY is overwritten by the one being moved, with no box and no end of
    // the program.
    tree.write(QStringLiteral("c/APPS/TOOL/LIBRARY/a.mat"), "old");
    Put(QStringLiteral("a.mat"), "new");
    window->RelocateLibrary();
    EXPECT_EQ(tree.read(QStringLiteral("c/APPS/TOOL/LIBRARY/a.mat")), QByteArray("new"));
    EXPECT_FALSE(tree.exists(QStringLiteral("c/APPS/TOOL/a.mat")));
    EXPECT_TRUE(ui.boxes.isEmpty());
    EXPECT_FALSE(system.ended);
}

TEST_F(RelocateTest, NothingToMoveMeansNoWaitAndLabelUnchanged)
{
    Put(QStringLiteral("readme.txt"));
    window->RelocateLibrary();
    EXPECT_TRUE(QFileInfo(tree.host(QStringLiteral("c/APPS/TOOL/LIBRARY"))).isDir());
    EXPECT_EQ(window->Label1->text(), QStringLiteral("before"));
    // With nothing to move there is no sleep and no yield, but LIBRARY is still made.
    EXPECT_EQ(clock.sleeps, 0);
    EXPECT_EQ(clock.yields, 0);
    EXPECT_EQ(ui.pointer, Pointer::Default);
}

TEST_F(RelocateTest, DotNamesAndCapitalExtensionsMove)
{
    Put(QStringLiteral(".dot.mat"));
    Put(QStringLiteral("UPPER.SEL"));
    window->RelocateLibrary();
    // Names starting with a dot and upper-case extensions still count as matrices.
    EXPECT_EQ(Library(), (QStringList{QStringLiteral(".dot.mat"), QStringLiteral("UPPER.SEL")}));
}

TEST_F(RelocateTest, HiddenFilesMoveButSystemFilesStay)
{
    Put(QStringLiteral("hidden.mat"));
    Put(QStringLiteral("system.sel"));
    // 0x2 is the DOS hidden attribute and 0x4 the system attribute; the test is skipped where the
    // file system cannot store them.
    if (!tree.setDosAttributes(QStringLiteral("c/APPS/TOOL/hidden.mat"), "0x2")
        || !tree.setDosAttributes(QStringLiteral("c/APPS/TOOL/system.sel"), "0x4"))
        GTEST_SKIP() << "the file system takes no user attributes";
    window->RelocateLibrary();
    EXPECT_EQ(Library(), (QStringList{QStringLiteral("hidden.mat")}));
    EXPECT_TRUE(tree.exists(QStringLiteral("c/APPS/TOOL/system.sel")));
}

TEST_F(RelocateTest, FileThatVanishesBeforeItsTurnIsReportedAndTheNextFollows)
{
    Put(QStringLiteral("a.mat"));
    Put(QStringLiteral("b.mat"));
    Put(QStringLiteral("c.mat"));
    // b.mat is removed at a sleep before its turn, so one box names it and c.mat still moves after
    // it.
    clock.onSleep = [this] { QFile::remove(tree.host(QStringLiteral("c/APPS/TOOL/b.mat"))); };
    window->RelocateLibrary();

    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].prompt, QStringLiteral("  Kann Datei b.mat nicht verschieben   "));
    EXPECT_EQ(Library(), (QStringList{QStringLiteral("a.mat"), QStringLiteral("c.mat")}));
    EXPECT_FALSE(system.ended);
}

TEST_F(RelocateTest, EmptyInstallPathShowsFailureAndEndsProgram)
{
    settings.InstallPath.clear();
    // With no install path LIBRARY cannot be made. One failure box is shown, the program is ended
    // through ProgramEnded, and the pointer is still restored.
    EXPECT_THROW(window->RelocateLibrary(), ProgramEnded);
    EXPECT_TRUE(system.ended);
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].prompt, kDirFailure);
    EXPECT_EQ(ui.pointer, Pointer::Default);
}

TEST_F(RelocateTest, InstallFolderThatIsAFileEndsProgram)
{
    QDir(tree.host(QStringLiteral("c/APPS/TOOL"))).removeRecursively();
    // A file now stands where the install folder was, so LIBRARY cannot be made below it.
    tree.write(QStringLiteral("c/APPS/TOOL"), "not a folder");
    EXPECT_THROW(window->RelocateLibrary(), ProgramEnded);
    EXPECT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.pointer, Pointer::Default);
}

}  // namespace
