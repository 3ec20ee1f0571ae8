#include "settings/FileMoving.h"
#include "settings_fixture.h"

#include <cerrno>
#include <optional>

namespace {
using namespace Qt::StringLiterals;

const QString Source = u"C:\\Tolvex\\"_s;
const QString Library = u"C:\\Tolvex\\Library\\"_s;
const QString Error14 = u" Installatians ERROR  #14 "_s;

class FileMovingTest : public SettingsFixture {
protected:
    // Large enough that hooks can fail after 64 KB or 128 KB have been written, and the trailing
    // "end" makes a cut-short copy differ from the source.
    const QByteArray content = QByteArray(300 * 1024, 'm') + "end";

    void SetUp() override
    {
        tree.write(u"c/Tolvex/a.mat"_s, content);
        tree.mkdir(u"c/Tolvex/Library"_s);
    }
    // Moves the named file, a.mat by default, from the program folder into Library.
    void Move(const QString& name = u"a.mat"_s) { MoveFileTo(platform, Source, Library, name); }

    // The state every failed move must leave: the source bytes unchanged and Library still empty.
    void ExpectSourceKeptAndNoTarget()
    {
        EXPECT_EQ(tree.read(u"c/Tolvex/a.mat"_s), content);
        EXPECT_TRUE(tree.list(u"c/Tolvex/Library"_s).isEmpty());
    }
};

TEST_F(FileMovingTest, move_copiesThenDeletes_replacingAnOldTarget)
{
    tree.write(u"c/Tolvex/Library/a.mat"_s, "old");
    std::optional<QByteArray> targetAtDelete;
    LinuxFiles::FaultHook hook;
    // Runs when the source is deleted and records the target's bytes at that moment; returning 0
    // lets the delete go ahead.
    hook.onDelete = [&](const QString&) {
        targetAtDelete = tree.read(u"c/Tolvex/Library/a.mat"_s);
        return 0;
    };
    tree.files.SetFaultHook(hook);

    Move(u"A.MAT"_s);  // names match without regard to case
    EXPECT_TRUE(ui.boxes.isEmpty());
    EXPECT_EQ(targetAtDelete, content);  // the source goes only after a whole copy
    EXPECT_EQ(tree.read(u"c/Tolvex/Library/a.mat"_s), content);
    EXPECT_FALSE(tree.exists(u"c/Tolvex/a.mat"_s));
}

TEST_F(FileMovingTest, failedCopy_showsOneMessage_andLosesNothing)
{
    const struct {
        const char* name;
        LinuxFiles::FaultHook hook;
        QString targetFolder;
    } cases[] = {
        {"missing target folder", {}, u"C:\\Tolvex\\NoLibrary\\"_s},
        {"target folder on a missing drive", {}, u"Q:\\Library\\"_s},
        {"disk full after part of the file", {[](const QString&, qint64 soFar) { return soFar > 0 ? ENOSPC : 0; }, {}, {}}, Library},
        {"disk full at once", {[](const QString&, qint64) { return ENOSPC; }, {}, {}}, Library},
        {"failing close", {{}, [](const QString&) { return EIO; }, {}}, Library},
        {"no permission to write", {[](const QString&, qint64) { return EACCES; }, {}, {}}, Library},
        {"onto itself", {}, Source},
        {"onto itself through ..", {}, u"C:\\Tolvex\\Library\\..\\"_s},
        {"onto itself with a doubled backslash", {}, u"c:\\tolvex\\\\"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ui.boxes.clear();
        bool deleteAsked = false;
        // The row's hook is copied so a delete hook can be added without touching the table.
        // deleteAsked stays false when the move stops before removing the source.
        LinuxFiles::FaultHook hook = c.hook;
        hook.onDelete = [&](const QString&) {
            deleteAsked = true;
            return 0;
        };
        tree.files.SetFaultHook(hook);
        MoveFileTo(platform, Source, c.targetFolder, u"a.mat"_s);
        EXPECT_EQ(Prompts(), QStringList{Error14});
        EXPECT_EQ(ui.boxes[0].flags, 0);
        EXPECT_EQ(ui.boxes[0].title, u"Tolvex"_s);
        EXPECT_FALSE(deleteAsked);
        ExpectSourceKeptAndNoTarget();
        // A missing target folder must not be created on the way.
        EXPECT_FALSE(tree.exists(u"c/Tolvex/NoLibrary"_s));
    }
}

TEST_F(FileMovingTest, diskFull_removesThePartialTarget)
{
    qint64 partialSeen = 0;
    LinuxFiles::FaultHook hook;
    // Writes succeed until 128 KB have gone out. The hook then sums whatever Library holds,
    // proving a partial target existed, and fails with ENOSPC; afterwards that partial file must
    // be gone.
    hook.onWrite = [&](const QString&, qint64 soFar) {
        if (soFar < 128 * 1024)
            return 0;
        for (const QString& name : tree.list(u"c/Tolvex/Library"_s))
            partialSeen += tree.read(u"c/Tolvex/Library/"_s + name).size();
        return ENOSPC;
    };
    tree.files.SetFaultHook(hook);
    Move();
    EXPECT_GT(partialSeen, 0);
    EXPECT_EQ(Prompts(), QStringList{Error14});
    ExpectSourceKeptAndNoTarget();
}

TEST_F(FileMovingTest, failedMoveOverAnEarlierResult_keepsBoth)
{
    // An older target must survive a copy that fails after 64 KB. So the failed copy neither
    // replaced nor truncated it, and the listing shows no second file left beside it.
    tree.write(u"c/Tolvex/Library/a.mat"_s, "earlier run");
    LinuxFiles::FaultHook hook;
    hook.onWrite = [](const QString&, qint64 soFar) { return soFar < 64 * 1024 ? 0 : ENOSPC; };
    tree.files.SetFaultHook(hook);
    Move();
    EXPECT_EQ(Prompts(), QStringList{Error14});
    EXPECT_EQ(tree.read(u"c/Tolvex/a.mat"_s), content);
    EXPECT_EQ(tree.read(u"c/Tolvex/Library/a.mat"_s), "earlier run");
    EXPECT_EQ(tree.list(u"c/Tolvex/Library"_s), QStringList{u"a.mat"_s});
}

TEST_F(FileMovingTest, missingFile_saysSoAndDeletesNothing)
{
    // A missing source gets the cannot-move message naming the file instead of error 14, and the
    // unrelated files in both folders stay as they were.
    tree.write(u"c/Tolvex/Library/x.mat"_s, "keep");
    MoveFileTo(platform, Source, Library, u"x.mat"_s);
    EXPECT_EQ(Prompts(), QStringList{u"  Kann Datei x.mat nicht verschieben   "_s});
    EXPECT_EQ(tree.read(u"c/Tolvex/Library/x.mat"_s), "keep");
    EXPECT_EQ(tree.read(u"c/Tolvex/a.mat"_s), content);
}

TEST_F(FileMovingTest, overlongName_isReportedAndMovesNothing)
{
    // 300 characters plus ".mat" make a 304-character name, which is reported as error 14 with
    // nothing moved.
    MoveFileTo(platform, Source, Library, QString(300, u'n') + u".mat"_s);
    EXPECT_EQ(Prompts(), QStringList{Error14});
    ExpectSourceKeptAndNoTarget();
}

TEST_F(FileMovingTest, sourceThatCannotBeDeleted_leavesTheFileInBothFolders)
{
    LinuxFiles::FaultHook hook;
    // When the source can't be deleted, the finished copy is kept, so the file sits in both
    // folders and error 14 is still shown.
    hook.onDelete = [](const QString&) { return EACCES; };
    tree.files.SetFaultHook(hook);
    Move();
    EXPECT_EQ(Prompts(), QStringList{Error14});
    EXPECT_EQ(tree.read(u"c/Tolvex/a.mat"_s), content);
    EXPECT_EQ(tree.read(u"c/Tolvex/Library/a.mat"_s), content);
}

TEST_F(FileMovingTest, patternCharacters_moveNothing)
{
    // A name holding "*" is refused even though a file of exactly that name exists, and a.mat,
    // which the pattern would match, stays where it is.
    tree.write(u"c/Tolvex/a*.mat"_s, "star");
    MoveFileTo(platform, Source, Library, u"a*.mat"_s);
    EXPECT_EQ(Prompts(), QStringList{Error14});
    EXPECT_EQ(tree.read(u"c/Tolvex/a*.mat"_s), "star");
    ExpectSourceKeptAndNoTarget();
}

TEST_F(FileMovingTest, copy_keepsTheSource_andNamesAMissingFile)
{
    // CopyFileTo keeps the source, and its missing-file message uses the copy wording. A missing
    // target folder gives error 14, and so does copying into the source's own folder while closes
    // fail. Each failure adds one prompt, in call order.
    CopyFileTo(platform, Source, Library, u"a.mat"_s);
    EXPECT_TRUE(ui.boxes.isEmpty());
    EXPECT_EQ(tree.read(u"c/Tolvex/a.mat"_s), content);
    EXPECT_EQ(tree.read(u"c/Tolvex/Library/a.mat"_s), content);

    CopyFileTo(platform, Source, Library, u"gone.sel"_s);
    CopyFileTo(platform, Source, u"C:\\Nowhere\\"_s, u"a.mat"_s);
    tree.files.SetFaultHook({{}, [](const QString&) { return EIO; }, {}});
    CopyFileTo(platform, Source, u"C:\\Tolvex\\"_s, u"a.mat"_s);
    EXPECT_EQ(Prompts(), (QStringList{u"  Kann Datei gone.sel nicht Kopieren   "_s, Error14, Error14}));
    EXPECT_EQ(tree.read(u"c/Tolvex/a.mat"_s), content);
}

// A file layer whose copy or delete fails with a chosen number.
class ScriptedFiles : public LinuxFiles {
public:
    using LinuxFiles::LinuxFiles;
    // When nonzero, CopyFile hands this number to RaiseError before calling the real copy; zero
    // goes straight to the real copy.
    int copyError = 0;
    // Same rule for DeleteFile: a nonzero number goes to RaiseError before the real delete.
    int deleteError = 0;
    void CopyFile(const QString& source, const QString& target) override
    {
        if (copyError != 0)
            RaiseError(copyError);
        LinuxFiles::CopyFile(source, target);
    }
    void DeleteFile(const QString& path) override
    {
        if (deleteError != 0)
            RaiseError(deleteError);
        LinuxFiles::DeleteFile(path);
    }
};

TEST_F(FileMovingTest, messages_perErrorNumberAndStep)
{
    // The message depends on the error number, whichever of copy or delete raised it. 55 gives the
    // cannot-access message, and 53 gives the cannot-move message, or the cannot-copy one for
    // CopyFileTo. Other numbers such as 61, 70 and 57 give error 14.
    const struct {
        bool copyOnly;
        int copyError, deleteError;
        QString message;
    } cases[] = {
        {false, 55, 0, u"  Kann auf Datei a.mat nicht zugreifen   "_s},
        {false, 0, 55, u"  Kann auf Datei a.mat nicht zugreifen   "_s},
        {false, 53, 0, u"  Kann Datei a.mat nicht verschieben   "_s},
        {false, 0, 53, u"  Kann Datei a.mat nicht verschieben   "_s},
        {false, 61, 0, Error14},
        {false, 0, 70, Error14},
        {true, 55, 0, u"  Kann auf Datei a.mat nicht zugreifen   "_s},
        {true, 53, 0, u"  Kann Datei a.mat nicht Kopieren   "_s},
        {true, 57, 0, Error14},
    };
    for (const auto& c : cases) {
        ScriptedFiles files(tree.root());
        files.copyError = c.copyError;
        files.deleteError = c.deleteError;
        FakeUserInterface boxes;
        // Each row builds its own Platform on ScriptedFiles and a separate fake, so the boxes
        // counted are only this row's.
        Platform scripted{files, programs, system, clock, boxes};
        if (c.copyOnly)
            CopyFileTo(scripted, Source, Library, u"a.mat"_s);
        else
            MoveFileTo(scripted, Source, Library, u"a.mat"_s);
        ASSERT_EQ(boxes.boxes.size(), 1) << c.copyError << "/" << c.deleteError;
        EXPECT_EQ(boxes.boxes[0].prompt, c.message) << c.copyError << "/" << c.deleteError;
        EXPECT_EQ(boxes.boxes[0].flags, 0);
        // Whichever step failed, the source keeps its bytes.
        EXPECT_EQ(tree.read(u"c/Tolvex/a.mat"_s), content);
    }
}
}  // namespace
