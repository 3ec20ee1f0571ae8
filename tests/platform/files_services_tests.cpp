// Existence test, file lists, patterns, attributes, delete, rename, make folder, error numbers.
#include "platform/AppError.h"
#include "platform/linux/HostErrors.h"
#include "platform/linux/Wildcard.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/TempDriveTree.h"

#include <gtest/gtest.h>

#include <QFile>

#include <cerrno>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(FilesPatterns, wildcardTable)
{
    const struct {
        const char* pattern;
        const char* name;
        bool matches;
    } cases[] = {
        {"*.*", "Result.mat", true},  {"*.*", "README", true},       {"*.*", ".hidden", true},
        {"*", "a.b.c", true},         {"*.seq", "X.SEQ", true},      {"*.seq", "x.seqs", false},
        {"*.seq", "seq", false},      {"?.mat", "a.mat", true},      {"?.mat", "ab.mat", false},
        {"a*b*c", "aXXbYYc", true},   {"a*b*c", "aXXcYYb", false},   {"*mat", "matmat", true},
        {"St4unst.log", "ST4UNST.LOG", true}, {"", "anything", true}, {"x.*", "x", true},
        {"x.*", "xy", false},         {"??", "\u00e4\u00d6", true},  {"\u00e4*", "\u00c4rger", true},
        {"*.txt", "a.txt.bak", false}, {"**a", "ba", true},
    };
    // The pattern and name are streamed after the check so that a failing row names itself.
    for (const auto& c : cases)
        EXPECT_EQ(WildcardMatch(QString::fromUtf8(c.pattern), QString::fromUtf8(c.name)), c.matches)
            << c.pattern << " ~ " << c.name;
}

class FilesServices : public ::testing::Test {
protected:
    // Mixed-case names, a name with a leading dot and a folder that also matches "*.mat" let the
    // tests check case folding, sorting and the skipping of folders.
    void SetUp() override
    {
        tree.write("c/Tolvex/b.mat", "b");
        tree.write("c/Tolvex/A.MAT", "a");
        tree.write("c/Tolvex/c.Mat", "c");
        tree.write("c/Tolvex/readme", "r");
        tree.write("c/Tolvex/.dot.mat", "d");  // a dot is an ordinary first character
        tree.mkdir("c/Tolvex/folder.mat");
        // Relative names and "." in the tests resolve against c/Tolvex from here on.
        files.ChangeDirectory("C:\\Tolvex");
    }
    TempDriveTree tree;
    // Members are initialized in declaration order, so this reference is bound only after tree is
    // constructed.
    LinuxFiles& files = tree.files;
};

// The drive and folder match in any case and a trailing backslash is accepted. Results sort
// ignoring case, and ".dot.mat" comes first. folder.mat is never listed. The third argument makes
// no difference here because no file carries attributes yet.
TEST_F(FilesServices, listFiles_filesOnly_sortedIgnoringCase)
{
    EXPECT_EQ(files.ListFiles("C:\\TOLVEX", "*.mat", false), (QStringList{".dot.mat", "A.MAT", "b.mat", "c.Mat"}));
    EXPECT_EQ(files.ListFiles("c:\\tolvex\\", "*.MAT", true), (QStringList{".dot.mat", "A.MAT", "b.mat", "c.Mat"}));
    EXPECT_EQ(files.ListFiles(".", "*.*", false), (QStringList{".dot.mat", "A.MAT", "b.mat", "c.Mat", "readme"}));
    // "?" takes exactly one character, so ".dot.mat", whose stem has four, is left out.
    EXPECT_EQ(files.ListFiles("C:\\Tolvex", "?.mat", false), (QStringList{"A.MAT", "b.mat", "c.Mat"}));
    // A missing folder, or a file named as a folder, gives an empty list rather than an error.
    EXPECT_TRUE(files.ListFiles("C:\\Missing", "*.*", true).isEmpty());
    EXPECT_TRUE(files.ListFiles("C:\\Tolvex\\b.mat", "*.*", true).isEmpty());
}

TEST_F(FilesServices, fileExists_ordinaryFilesOnly_anyCase)
{
    EXPECT_TRUE(files.FileExists("C:\\TOLVEX\\B.MAT"));
    EXPECT_TRUE(files.FileExists("a.mat"));
    // A leading backslash starts from the root of the current drive, so this reaches
    // c/Tolvex/readme.
    EXPECT_TRUE(files.FileExists("\\tolvex\\README"));
    EXPECT_TRUE(files.FileExists(".DOT.mat"));
    // Only ordinary files count: a folder, the drive root and a file used as a folder all give
    // false.
    EXPECT_FALSE(files.FileExists("folder.mat"));
    EXPECT_FALSE(files.FileExists("C:\\Tolvex"));
    EXPECT_FALSE(files.FileExists("missing.mat"));
    EXPECT_FALSE(files.FileExists("b.mat\\x"));
    EXPECT_FALSE(files.FileExists("C:\\"));
    // A pattern, as in a directory listing.
    EXPECT_TRUE(files.FileExists("*.MAT"));
    EXPECT_FALSE(files.FileExists("*.seq"));
    // A pattern gives true when at least one ordinary file matches it, as ListFiles would find it.
    EXPECT_TRUE(files.FileExists(".do*"));
}

TEST_F(FilesServices, dosAttributes_hiddenAndSystemBits)
{
    // The first write doubles as a probe; a file system that rejects it skips the test instead of
    // failing.
    if (!tree.setDosAttributes("c/Tolvex/b.mat", "0x2"))
        GTEST_SKIP() << "the temporary file system refuses user attributes";
    // ordinary: Dir and the listing of ordinary files see it; listed: a listing with hidden files does.
    const struct {
        QByteArray value;
        bool ordinary;
        bool listed;
    } cases[] = {{"0x2", false, true},   {"0x4", false, false},  {"0x22", false, true},
                 {"0x20", true, true},   {"0x1", true, true},    {"0X6", false, false},
                 {"0x24", false, false}, {QByteArray("0x2\0\x01\x02", 6), false, true},
                 {"junk", true, true},   {"", true, true},       {"0x10", true, true}};
    for (const auto& c : cases) {
        // The probe above succeeded, so each later write is required to succeed.
        ASSERT_TRUE(tree.setDosAttributes("c/Tolvex/b.mat", c.value));
        // A case is expected to disappear from ordinary listings whenever the 0x2 or 0x4 bit is
        // set. "0x22" still counts as hidden, "0X6" as both hidden and system, and "junk", an
        // empty value and "0x10" hide nothing.
        EXPECT_EQ(files.FileExists("b.mat"), c.ordinary) << c.value.toStdString();
        EXPECT_EQ(files.ListFiles(".", "b.*", false).isEmpty(), !c.ordinary) << c.value.toStdString();
        // With hidden files requested, only the 0x4 bit still keeps the file out, so "0x2" is
        // listed and "0x24" is not.
        EXPECT_EQ(files.ListFiles(".", "b.*", true).isEmpty(), !c.listed) << c.value.toStdString();
    }
}

TEST_F(FilesServices, deleteFile)
{
    // The name is found in any case, so "B.MAT" removes b.mat.
    files.DeleteFile("B.MAT");
    EXPECT_FALSE(tree.exists("c/Tolvex/b.mat"));
    EXPECT_EQ(ErrorOf([&] { files.DeleteFile("b.mat"); }), Err::FileNotFound);
    EXPECT_EQ(ErrorOf([&] { files.DeleteFile("C:\\Nowhere\\b.mat"); }), Err::PathNotFound);
    // Deleting a folder gives PathFileAccess and leaves the folder in place.
    EXPECT_EQ(ErrorOf([&] { files.DeleteFile("folder.mat"); }), Err::PathFileAccess);
    EXPECT_TRUE(tree.exists("c/Tolvex/folder.mat"));

    LinuxFiles::FaultHook hook;
    // The hook makes the delete report EACCES, and that errno becomes PermissionDenied while the
    // file stays.
    hook.onDelete = [](const QString&) { return EACCES; };
    files.SetFaultHook(hook);
    EXPECT_EQ(ErrorOf([&] { files.DeleteFile("a.mat"); }), Err::PermissionDenied);
    EXPECT_TRUE(tree.exists("c/Tolvex/A.MAT"));
    // An empty hook lets the pattern delete below run without faults.
    files.SetFaultHook({});

    // A pattern deletes the ordinary files that match, a name with a leading dot among them.
    tree.write("c/Tolvex/hidden.mat", "h");
    // This is true only if the attribute was stored. When it was, hidden.mat is not an ordinary
    // file and survives the pattern delete.
    const bool hidden = tree.setDosAttributes("c/Tolvex/hidden.mat", "0x2");
    files.DeleteFile("*.mat");
    EXPECT_EQ(tree.list("c/Tolvex"), hidden ? (QStringList{"folder.mat", "hidden.mat", "readme"})
                                            : (QStringList{"folder.mat", "readme"}));
    // A pattern that matches no file gives FileNotFound rather than deleting nothing silently.
    EXPECT_EQ(ErrorOf([&] { files.DeleteFile("*.mat"); }), Err::FileNotFound);
}

TEST_F(FilesServices, renameFile_replacesTargetAndTakesNewSpelling)
{
    tree.write("c/Tolvex/Library/b.mat", "old");
    // The target folder "library" is found ignoring case, and the file already there is replaced
    // rather than reported as existing.
    files.RenameFile("B.MAT", "library\\B.Mat");
    EXPECT_EQ(tree.read("c/Tolvex/Library/b.mat"), "b");
    EXPECT_FALSE(tree.exists("c/Tolvex/b.mat"));
    // Renaming to a spelling that differs only in case is allowed and leaves no file under the old
    // spelling.
    files.RenameFile("a.mat", "A.mat");
    EXPECT_EQ(tree.read("c/Tolvex/A.mat"), "a");
    EXPECT_FALSE(tree.exists("c/Tolvex/A.MAT"));
    EXPECT_EQ(ErrorOf([&] { files.RenameFile("missing", "x"); }), Err::FileNotFound);
    EXPECT_EQ(ErrorOf([&] { files.RenameFile("readme", "Nowhere\\x"); }), Err::PathNotFound);
    // Creating drive D first means the error below comes from renaming across drives, not from a
    // missing drive.
    tree.mkdir("d");
    EXPECT_EQ(ErrorOf([&] { files.RenameFile("readme", "D:\\readme"); }), Err::InvalidCall);
    EXPECT_TRUE(tree.exists("c/Tolvex/readme"));
}

TEST_F(FilesServices, makeDirectory_createsAsWritten)
{
    files.MakeDirectory("Library");
    // "LIBRARY" resolves to the folder just made, and "Sub Folder" is created with its blank as
    // written.
    files.MakeDirectory("LIBRARY\\Sub Folder");
    EXPECT_EQ(tree.list("c/Tolvex/Library"), QStringList{"Sub Folder"});
    // An existing folder in another case, an existing file or a drive root gives PathFileAccess. A
    // missing parent, or a file used as a parent, gives PathNotFound.
    EXPECT_EQ(ErrorOf([&] { files.MakeDirectory("library"); }), Err::PathFileAccess);
    EXPECT_EQ(ErrorOf([&] { files.MakeDirectory("b.mat"); }), Err::PathFileAccess);
    EXPECT_EQ(ErrorOf([&] { files.MakeDirectory("C:\\"); }), Err::PathFileAccess);
    EXPECT_EQ(ErrorOf([&] { files.MakeDirectory("x\\y"); }), Err::PathNotFound);
    EXPECT_EQ(ErrorOf([&] { files.MakeDirectory("b.mat\\y"); }), Err::PathNotFound);
}

TEST_F(FilesServices, openErrors_table)
{
    // The named pipe must exist for the "pipe" row, so a failure here stops the test.
    ASSERT_EQ(::mkfifo(QFile::encodeName(tree.host("c/Tolvex/pipe")).constData(), 0600), 0);
    const struct {
        const char* path;
        int input;
        int output;
    } cases[] = {
        {"missing.txt", Err::FileNotFound, 0},
        {"Nowhere\\x.txt", Err::PathNotFound, Err::PathNotFound},
        {"b.mat\\x.txt", Err::PathNotFound, Err::PathNotFound},
        {"folder.mat", Err::PathFileAccess, Err::PathFileAccess},
        {"C:\\", Err::PathFileAccess, Err::PathFileAccess},
        {"pipe", Err::PathFileAccess, Err::PathFileAccess},
        {"Z:\\dev\\null", Err::PathFileAccess, Err::PathFileAccess},
    };
    for (const auto& c : cases) {
        // An expected 0 means the open succeeds; "missing.txt" can be created for output.
        EXPECT_EQ(ErrorOf([&] { files.OpenInput(c.path); }), c.input) << c.path;
        EXPECT_EQ(ErrorOf([&] { files.OpenOutput(c.path); }), c.output) << c.path;
        // OpenReplace is checked only where OpenOutput fails, and it is expected to fail in the
        // same way.
        if (c.output != 0) {
            EXPECT_EQ(ErrorOf([&] { files.OpenReplace(c.path); }), c.output) << c.path;
        }
    }
}

// Root passes every permission check: the opens run as an ordinary user who owns the tree.
TEST_F(FilesServices, noPermission_is70)
{
    // When run as root, the tree is first given to the ordinary user. Otherwise the current user
    // already owns it.
    if (::geteuid() == 0 && !tree.handTo(kOrdinaryUid))
        GTEST_SKIP() << "the system refuses to give files to uid " << kOrdinaryUid;
    ::chmod(QFile::encodeName(tree.host("c/Tolvex/b.mat")).constData(), 0);
    const OrdinaryUserVerdict verdict = AsOrdinaryUser([&] {
        std::string failures;
        // Mismatches are collected as text so that a single comparison at the end shows both
        // results.
        if (const int input = ErrorOf([&] { files.OpenInput("b.mat"); }); input != Err::PermissionDenied)
            failures += "reading gave " + std::to_string(input) + "; ";
        if (const int output = ErrorOf([&] { files.OpenOutput("b.mat"); }); output != Err::PermissionDenied)
            failures += "writing gave " + std::to_string(output) + "; ";
        return failures;
    });
    // Being unable to switch to the ordinary user skips the test, with the reason given.
    if (verdict.refused)
        GTEST_SKIP() << verdict.failure;
    EXPECT_EQ(verdict.failure, "");
}

TEST(FilesHostErrors, errnoTable)
{
    const struct {
        int error;
        int number;
    } cases[] = {{ENOENT, Err::FileNotFound}, {ENOTDIR, Err::PathNotFound}, {EACCES, Err::PermissionDenied},
                 {EPERM, Err::PermissionDenied}, {ENOSPC, Err::DiskFull}, {EDQUOT, Err::DiskFull},
                 {EIO, Err::DeviceIO}, {EISDIR, Err::PathFileAccess}, {EEXIST, Err::PathFileAccess},
                 {ENAMETOOLONG, Err::BadFileName}, {EBADF, Err::DeviceIO}};
    for (const auto& c : cases)
        EXPECT_EQ(ErrorNumberForErrno(c.error), c.number) << c.error;
}

}  // namespace
