/*
 * Tests the help window frmHelp on a fake platform whose file layer is a temporary drive tree
 * wrapped by FailingReads, which can raise a read error or out-of-memory after a set number of
 * lines. The fixture builds the window with the plain mainWindow as parent, Open calls Show to
 * load the list, and Entries reads List1 back. The parameterised suite covers whether and where
 * the help file exists, how its bytes split into lines and decode, and failures part way through.
 * The other tests cover the CLOSE button, Return and Enter, the window's shape and focus order,
 * and the real guide from the source tree.
 */
#include "FailingReads.h"
#include "help/frmHelp.h"
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakePrograms.h"
#include "platform/fake/FakeSystem.h"
#include "platform/fake/FakeUserInterface.h"
#include "settings/ProgramSettings.h"
#include "tests/support/FocusedKeys.h"
#include "tests/support/ScreenCentre.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempDriveTree.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFile>
#include <QPointer>

#include <gtest/gtest.h>

#include <utility>

namespace {

// The three entries listed after whatever was read when the help file is missing, is a folder,
// lies on a missing drive or fails part way.
const QStringList kErrorEntries = {QStringLiteral("Error :"), QStringLiteral("File Pendrel.doc not found !!!"),
                                   QStringLiteral("Please reinstall Pendrelscope")};

// The help window on a temporary drive tree with C:\TOLVEX as program directory; the main window
// is a plain widget that the CLOSE button should enable.
class HelpWindow : public ::testing::Test {
protected:
    TempDriveTree tree;
    FailingReads files{tree.files};
    FakePrograms programs;
    FakeSystem system;
    FakeClock clock;
    FakeUserInterface ui;
    Platform platform{files, programs, system, clock, ui};
    // ProgDir has no trailing backslash; the load tests replace it for each case, including with
    // an empty string.
    ProgramSettings settings{QStringLiteral("C:\\TOLVEX"), QStringLiteral("C:\\TOLVEX\\"), false, QStringLiteral(" 2.2")};
    QWidget mainWindow;
    // A QPointer turns null once the window is deleted; the unload tests rely on that, and
    // TearDown's delete does nothing when the pointer is already null.
    QPointer<frmHelp> window;

    // Only the program directory exists; each test writes its own help file contents.
    void SetUp() override { tree.mkdir(QStringLiteral("c/TOLVEX")); }
    void TearDown() override { delete window.data(); }

    // Makes the window, not loaded yet.
    frmHelp* Make()
    {
        window = new frmHelp(platform, settings, &mainWindow);
        return window;
    }

    frmHelp* Open()
    {
        Make()->Show();
        return window;
    }

    // Reads List1's items in order through ListCount and List; it needs a window made by Make
    // first.
    QStringList Entries() const
    {
        QStringList entries;
        for (int i = 0; i < window->List1->ListCount(); ++i)
            entries << window->List1->List(i);
        return entries;
    }
};

// What lies in the drive tree, what the program directory is, and the list the window shows.
struct ListCase {
    const char* name;
    QString progDir;
    const char* helpFile;  // host path in the tree, or null
    QByteArray content;    // the file's bytes; a null array makes a folder of that name
    int failAfterLines;    // a read error after this many lines; -1 for none
    QStringList expected;
    bool outOfMemory = false;  // the failure after failAfterLines is running out of memory
};

// Appends the error entries to the lines read before a failure, so {one, two} becomes those two
// lines followed by the three error entries.
QStringList WithErrors(QStringList entries)
{
    return entries << kErrorEntries;
}

const QString kProgDir = QStringLiteral("C:\\TOLVEX");
const char* kHelpFile = "c/TOLVEX/Tolvex.txt";

// The cases show that an empty program directory makes the window look for \Tolvex.txt and list
// one not-found entry in place of the error entries. CR alone ends a line, while LF alone stays
// inside the line's text. Blanks and empty lines are kept, and a failure after N lines keeps those
// N lines and then adds the errors.
const ListCase kListCases[] = {
    // The root's file must not be taken for the program directory's.
    {"EmptyProgDir", QString(), "c/Tolvex.txt", "root\r\n", -1, {QStringLiteral("\\Tolvex.txt not found ")}},
    {"NoHelpFile", kProgDir, nullptr, {}, -1, kErrorEntries},
    {"HelpFileIsAFolder", kProgDir, kHelpFile, QByteArray(), -1, kErrorEntries},
    {"ProgDirOnMissingDrive", QStringLiteral("Q:\\TOLVEX"), kHelpFile, "text\r\n", -1, kErrorEntries},
    {"EmptyFile", kProgDir, kHelpFile, "", -1, {}},
    {"LastLineWithoutLineEnd", kProgDir, kHelpFile, "first\r\nlast", -1, {"first", "last"}},
    {"EndsWithCrLf", kProgDir, kHelpFile, "first\r\nlast\r\n", -1, {"first", "last"}},
    {"CrAloneEndsALine", kProgDir, kHelpFile, "first\rlast\r", -1, {"first", "last"}},
    {"EmptyLinesAndBlanksKept", kProgDir, kHelpFile, "  indented\r\n\r\ntrailing  \r\n \r\n\r\nend", -1,
     {"  indented", "", "trailing  ", " ", "", "end"}},
    {"LfAloneIsNoLineEnd", kProgDir, kHelpFile, "first\nsecond\nthird\n", -1, {"first\nsecond\nthird\n"}},
    {"SystemCodePage", kProgDir, kHelpFile, "Tolvex \x96 guide\r\n", -1, {QStringLiteral("Tolvex \u2013 guide")}},
    {"NameInOtherCase", kProgDir, "c/TOLVEX/TOLVEX.TXT", "found\r\n", -1, {"found"}},
    {"ReadErrorPartWay", kProgDir, kHelpFile, "one\r\ntwo\r\nthree\r\n", 2, WithErrors({"one", "two"})},
    {"OutOfMemoryPartWay", kProgDir, kHelpFile, "one\r\ntwo\r\n", 1, WithErrors({"one"}), true},
};

// Combines the fixture with the parameter interface, so each ListCase runs on a fresh tree, window
// and settings.
class HelpWindowList : public HelpWindow, public ::testing::WithParamInterface<ListCase> {};

TEST_P(HelpWindowList, load_listsTheHelpTextOrErrorEntries)
{
    const ListCase& c = GetParam();
    settings.ProgDir = c.progDir;
    // A null content makes a folder in the help file's place, while an empty but non-null array
    // writes an empty file, as in EmptyFile.
    if (c.helpFile && c.content.isNull())
        tree.mkdir(QString::fromLatin1(c.helpFile));
    else if (c.helpFile)
        tree.write(QString::fromLatin1(c.helpFile), c.content);
    // Set before Open, because loading happens inside Show.
    files.failAfterLines = c.failAfterLines;
    files.outOfMemory = c.outOfMemory;

    Open();

    EXPECT_EQ(Entries(), c.expected);
    // No case, the error cases included, may show a message box or end the program; errors appear
    // only as list entries.
    EXPECT_TRUE(ui.boxes.isEmpty()) << "the Load event shows no message";
    EXPECT_FALSE(system.ended);
    EXPECT_TRUE(window->isVisible()) << "the window opens in every case";
}

INSTANTIATE_TEST_SUITE_P(Cases, HelpWindowList, ::testing::ValuesIn(kListCases),
                         [](const ::testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

// Only the CLOSE button re-enables the main window. Deletion is deferred, so posted DeferredDelete
// events are sent before checking that the pointer went null.
TEST_F(HelpWindow, closeButton_enablesMainWindowAndUnloads)
{
    mainWindow.setEnabled(false);
    Open();

    window->SSCommand1->click();

    EXPECT_TRUE(mainWindow.isEnabled());
    EXPECT_FALSE(window->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull()) << "closing unloads the window";
}

TEST_F(HelpWindow, returnOrEnterOnCloseButton_closesAndInTheListDoNot)
{
    // Runs once with Return and once with keypad Enter, which carries KeypadModifier; each round
    // opens a new window after the previous one was unloaded.
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Return, Qt::KeyboardModifiers(Qt::NoModifier)},
                                         std::pair{Qt::Key_Enter, Qt::KeyboardModifiers(Qt::KeypadModifier)}}) {
        SCOPED_TRACE(key == Qt::Key_Return ? "Return" : "keypad Enter");
        mainWindow.setEnabled(false);
        Open();

        // The key goes to the list first, and there it must neither close the window nor enable
        // the main window.
        PressKeyOnFocused(window->List1, key, modifiers);
        EXPECT_TRUE(window->isVisible()) << "a key in the list clicks no button";
        EXPECT_FALSE(mainWindow.isEnabled());

        PressKeyOnFocused(window->SSCommand1, key, modifiers);
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(mainWindow.isEnabled());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.isNull()) << "the button unloads the window";
    }
}

TEST_F(HelpWindow, closedOtherwise_leavesMainWindowAsItWas)
{
    mainWindow.setEnabled(false);
    Open();

    // Closing the window any way other than the button leaves the main window disabled.
    window->close();

    EXPECT_FALSE(mainWindow.isEnabled());
}

TEST_F(HelpWindow, stillWorks_whileMainWindowIsDisabled)
{
    // An opener disables the main window while help is shown; that must not disable help.
    mainWindow.setEnabled(false);
    Open();

    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(window->SSCommand1->isEnabled());
}

TEST_F(HelpWindow, window_isAFixedCentredToolWindowWithItsFocusOrder)
{
    // Taken before Show, so the centring check has the place the window had before it was shown.
    const QPoint designPlace = Make()->pos();
    window->Show();

    EXPECT_EQ(window->windowTitle(), QStringLiteral("Help"));
    EXPECT_EQ(window->size(), QSize(535, 400));  // 8025 by 6000 twips
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "not resizable";
    const Qt::WindowFlags flags = window->windowFlags();
    // Masking with WindowType_Mask compares the window type alone, without the hint flags.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool) << "not in the task bar";
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);

    ExpectCentredOnScreen(window, designPlace);

    QList<QWidget*> order;
    // Walks the focus chain from the window until it comes back, keeping widgets that take Tab
    // focus; the cap of 10 ends the loop if the chain never returns.
    for (QWidget* w = window->nextInFocusChain(); w != window && order.size() < 10; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            order << w;
    EXPECT_EQ(order, (QList<QWidget*>{window->Picture1, window->List1, window->SSCommand1}));
}

TEST_F(HelpWindow, realHelpText_isListedLineByLine)
{
    QFile guide(QStringLiteral(TOLVEX_SOURCE_DIR "/assets/Tolvex.txt"));
    ASSERT_TRUE(guide.open(QIODevice::ReadOnly));
    const QByteArray text = guide.readAll();
    tree.write(QString::fromLatin1(kHelpFile), text);

    Open();

    // One list entry per CR LF in the guide, with no entry for the empty piece after the final
    // line end.
    EXPECT_EQ(window->List1->ListCount(), text.count("\r\n"));
    EXPECT_EQ(window->List1->List(0), QStringLiteral("Tolvex \u2013 user's guide"));
    EXPECT_FALSE(Entries().contains(kErrorEntries.first()));
    // Loading must also fill Picture1, not only the list.
    EXPECT_FALSE(window->Picture1->picture().isNull());
    EXPECT_FALSE(SaveScreenshot(window, QStringLiteral("help_window")).isEmpty());
}

}  // namespace
