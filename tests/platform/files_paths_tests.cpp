// Drives, paths and names of the real file layer on a temporary drive tree.
#include "platform/AppError.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/TempDriveTree.h"

#include <gtest/gtest.h>

#include <QDir>

namespace {

// Each test starts on C: with Tolvex as the current folder, given in lower case, which
// ChangeDirectory matches regardless of case. C: holds Library with one file, inp.par and an empty
// Data, and D: holds Work\Sub.
class FilesPaths : public ::testing::Test {
protected:
    void SetUp() override
    {
        tree.write("c/Tolvex/Library/Seq1.SEQ", "x\r\n");
        tree.write("c/Tolvex/inp.par", "p\r\n");
        tree.mkdir("c/Data");
        tree.mkdir("d/Work/Sub");
        files.ChangeDirectory("C:\\tolvex");
    }
    TempDriveTree tree;
    LinuxFiles& files = tree.files;
};

// A path as given, and the full path FullPath must return for it.
struct ResolveCase {
    const char* path;
    const char* full;
};

TEST_F(FilesPaths, fullPath_resolvesEveryFormAgainstCurrentFoldersAndDiskCase)
{
    // Setting D:'s folder does not change the current drive, so relative paths still resolve
    // against C:\Tolvex, while "d:x" uses D:'s own current folder.
    files.ChangeDirectory("D:\\WORK\\sub");
    // Existing names take their case on disk, while missing parts such as NewDir or Missing keep
    // the case given. ".." stops at the root, so three levels up from C:\Tolvex then "data" reach
    // C:\Data. Doubled backslashes and forward slashes each act as one backslash, and a trailing
    // backslash is dropped.
    const ResolveCase cases[] = {
        {"library\\seq1.seq", "C:\\Tolvex\\Library\\Seq1.SEQ"},
        {"LIBRARY", "C:\\Tolvex\\Library"},
        {".", "C:\\Tolvex"},
        {"..", "C:\\"},
        {"..\\..\\..\\data", "C:\\Data"},
        {"\\", "C:\\"},
        {"\\data\\new file.txt", "C:\\Data\\new file.txt"},
        {"\\\\data\\\\\\x", "C:\\Data\\x"},
        {"/data/x", "C:\\Data\\x"},
        {"c:\\TOLVEX\\.\\Library\\..\\INP.PAR", "C:\\Tolvex\\inp.par"},
        {"c:inp.par", "C:\\Tolvex\\inp.par"},
        {"d:x", "D:\\Work\\Sub\\x"},
        {"D:..\\Y", "D:\\Work\\Y"},
        {"d:\\", "D:\\"},
        {"NewDir\\NewFile", "C:\\Tolvex\\NewDir\\NewFile"},
        {"Library\\Missing\\seq1.seq", "C:\\Tolvex\\Library\\Missing\\seq1.seq"},
        {"Library\\", "C:\\Tolvex\\Library"},
    };
    for (const ResolveCase& c : cases)
        EXPECT_EQ(files.FullPath(QString::fromUtf8(c.path)), QString::fromUtf8(c.full)) << c.path;
}

TEST_F(FilesPaths, hostPath_mapsDrivesToTheirFolders)
{
    // Drive letters map to their folders in the tree, while Z: maps onto the host root when the
    // tree has no z folder.
    EXPECT_EQ(files.HostPath("library\\SEQ1.seq"), tree.host("c/Tolvex/Library/Seq1.SEQ"));
    EXPECT_EQ(files.HostPath("D:\\work\\NEW.txt"), tree.host("d/Work/NEW.txt"));
    EXPECT_EQ(files.HostPath("Z:\\"), QStringLiteral("/"));
    EXPECT_EQ(files.HostPath("z:\\tmp"), QStringLiteral("/tmp"));
}

TEST_F(FilesPaths, exactMatchWinsOverOtherCase)
{
    // With two names that differ only in case, the exact match is taken; a name matching neither
    // exactly is checked without case, so either file satisfies it.
    tree.write("c/Data/abc.txt", "1");
    tree.write("c/Data/ABC.txt", "2");
    EXPECT_EQ(files.FullPath("\\data\\ABC.txt"), "C:\\Data\\ABC.txt");
    EXPECT_EQ(files.FullPath("\\data\\abc.txt"), "C:\\Data\\abc.txt");
    EXPECT_TRUE(files.FullPath("\\data\\Abc.txt").compare("C:\\Data\\abc.txt", Qt::CaseInsensitive) == 0);
}

TEST_F(FilesPaths, windowsPath_ofHostPaths_insideDrivesAndElsewhere)
{
    // Host paths inside the tree get their drive letter, anything else lies under Z: with slashes
    // turned into backslashes, and ".." in a host path is resolved.
    EXPECT_EQ(files.WindowsPath(tree.host("c/Tolvex/inp.par")), "C:\\Tolvex\\inp.par");
    EXPECT_EQ(files.WindowsPath(tree.host("c")), "C:\\");
    EXPECT_EQ(files.WindowsPath(tree.host("d/Work/../Work/Sub")), "D:\\Work\\Sub");
    EXPECT_EQ(files.WindowsPath("/home/ann/x.seq"), "Z:\\home\\ann\\x.seq");
    EXPECT_EQ(files.WindowsPath("/"), "Z:\\");
    // A folder in the tree that is no drive letter lies on Z:.
    tree.mkdir("cc");
    EXPECT_EQ(files.WindowsPath(tree.host("cc/x")), "Z:" + QDir::toNativeSeparators(tree.host("cc/x")).replace('/', '\\'));
    // Round trip through Z:.
    EXPECT_EQ(files.HostPath(files.WindowsPath("/usr/lib")), QStringLiteral("/usr/lib"));
}

TEST_F(FilesPaths, driveZ_takesItsOwnFolderWhenThereIsOne)
{
    // Once the tree has a z folder, Z: maps there instead of the host root, and host paths outside
    // the tree have no Windows path, so the result is an empty string.
    tree.mkdir("z/Shared");
    EXPECT_EQ(files.HostPath("Z:\\shared"), tree.host("z/Shared"));
    EXPECT_EQ(files.WindowsPath(tree.host("z/Shared")), "Z:\\Shared");
    EXPECT_EQ(files.WindowsPath("/home/ann/x.seq"), QString());
}

TEST_F(FilesPaths, currentDirectory_perDrive_dosStyle)
{
    // Each drive keeps its own current folder, and ChangeDrive uses only its argument's first
    // letter, so "C:\whatever" returns to C:\Tolvex.
    EXPECT_EQ(files.CurrentDirectory(), "C:\\Tolvex");
    files.ChangeDirectory("D:\\work");  // another drive: the current drive stays
    EXPECT_EQ(files.CurrentDirectory(), "C:\\Tolvex");
    files.ChangeDrive("d");
    EXPECT_EQ(files.CurrentDirectory(), "D:\\Work");
    EXPECT_EQ(files.CurrentHostDirectory(), tree.host("d/Work"));
    // Three levels up from D:\Work stop at the root.
    files.ChangeDirectory("..\\..\\..");
    EXPECT_EQ(files.CurrentDirectory(), "D:\\");
    files.ChangeDrive("C:\\whatever");
    EXPECT_EQ(files.CurrentDirectory(), "C:\\Tolvex");
    files.ChangeDirectory("\\");
    EXPECT_EQ(files.CurrentDirectory(), "C:\\");
    EXPECT_EQ(files.CurrentHostDirectory(), tree.host("c"));
}

TEST_F(FilesPaths, changeDirectoryAndDrive_failures)
{
    // Each failure raises its numbered error and leaves the current directory unchanged. A missing
    // name or a file gives PathNotFound, an absent drive letter or a digit gives
    // DeviceUnavailable, and an empty drive gives InvalidCall.
    EXPECT_EQ(ErrorOf([&] { files.ChangeDirectory("nowhere"); }), Err::PathNotFound);
    EXPECT_EQ(ErrorOf([&] { files.ChangeDirectory("inp.par"); }), Err::PathNotFound);
    EXPECT_EQ(ErrorOf([&] { files.ChangeDirectory("Q:\\"); }), Err::DeviceUnavailable);
    EXPECT_EQ(ErrorOf([&] { files.ChangeDrive("q"); }), Err::DeviceUnavailable);
    EXPECT_EQ(ErrorOf([&] { files.ChangeDrive("1"); }), Err::DeviceUnavailable);
    EXPECT_EQ(ErrorOf([&] { files.ChangeDrive(""); }), Err::InvalidCall);
    EXPECT_EQ(files.CurrentDirectory(), "C:\\Tolvex");
}

TEST_F(FilesPaths, windowsDirectory_andShortPaths)
{
    // The Windows folder is reported as C:\WINDOWS while a folder of that name exists in any case,
    // and as an empty string once it is gone.
    EXPECT_EQ(files.GetWindowsDirectory(), "C:\\WINDOWS");
    QDir(tree.host("c")).rename("WINDOWS", "Windows");
    EXPECT_EQ(files.GetWindowsDirectory(), "C:\\WINDOWS");
    QDir(tree.host("c")).rmdir("Windows");
    EXPECT_EQ(files.GetWindowsDirectory(), QString());

    // GetShortPathName gives the full path in the disk's case for existing paths, and an empty
    // string without raising for missing paths, missing drives and the empty path.
    EXPECT_EQ(files.GetShortPathName("c:\\tolvex"), "C:\\Tolvex");
    EXPECT_EQ(files.GetShortPathName("library\\seq1.seq"), "C:\\Tolvex\\Library\\Seq1.SEQ");
    EXPECT_EQ(files.GetShortPathName("c:\\missing"), QString());
    EXPECT_EQ(files.GetShortPathName("q:\\"), QString());
    EXPECT_EQ(files.GetShortPathName(""), QString());
}

TEST_F(FilesPaths, badPaths_giveNumberedErrorsOrFalse)
{
    // A 300-character name and a name containing a NUL both give BadFileName. An empty path gives
    // BadFileNameOrNumber, a drive letter absent from the tree gives DeviceUnavailable, and a
    // digit before the colon gives BadFileName.
    const QString overlong(300, QLatin1Char('a'));
    const QString withNul = QStringLiteral("inp") + QChar(0) + QStringLiteral(".par");
    struct {
        QString path;
        int error;
    } const cases[] = {
        {QString(), Err::BadFileNameOrNumber},
        {withNul, Err::BadFileName},
        {overlong, Err::BadFileName},
        {"C:\\" + overlong + "\\x", Err::BadFileName},
        {"Q:\\x", Err::DeviceUnavailable},
        {"q:x", Err::DeviceUnavailable},
        {"1:\\x", Err::BadFileName},
    };
    // FullPath, OpenInput, OpenOutput and MakeDirectory must all raise the same numbered error for
    // each bad path, while FileExists returns false instead of raising.
    for (const auto& c : cases) {
        EXPECT_EQ(ErrorOf([&] { files.FullPath(c.path); }), c.error) << c.path.left(20).toStdString();
        EXPECT_EQ(ErrorOf([&] { files.OpenInput(c.path); }), c.error) << c.path.left(20).toStdString();
        EXPECT_EQ(ErrorOf([&] { files.OpenOutput(c.path); }), c.error) << c.path.left(20).toStdString();
        EXPECT_EQ(ErrorOf([&] { files.MakeDirectory(c.path); }), c.error) << c.path.left(20).toStdString();
        EXPECT_FALSE(files.FileExists(c.path));
        if (!c.path.isEmpty()) {  // an empty folder is the current one
            EXPECT_TRUE(files.ListFiles(c.path, "*.*", true).isEmpty());
        }
    }
    // Many names, each allowed, that make a path longer than the host allows.
    QString deep = "\\data";
    // Thirty names of 200 characters each, 6035 characters in all with "\data"; each name is
    // acceptable alone, but the whole path must still fail with BadFileName.
    for (int i = 0; i < 30; ++i)
        deep += "\\" + QString(200, QLatin1Char('d'));
    EXPECT_EQ(ErrorOf([&] { files.OpenOutput(deep); }), Err::BadFileName);
    EXPECT_FALSE(files.FileExists(deep));
}

}  // namespace
