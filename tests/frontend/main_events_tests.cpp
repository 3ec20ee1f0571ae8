/*
 * Drives frmMain's load, close, exit, help and generate events against the fakes of
 * MainWindowTest. Those fakes are system (platform flags, end), programs (engine windows, started
 * programs, activations, keys) and ui (message boxes, queued answers, dialogs). The load test is
 * parametrized over the platform flags. Several tests use ui.onBox to check the state at the
 * moment a message appears: whether the window is visible, and whether the engine has been touched
 * yet.
 */
#include "main_fixture.h"

#include "tests/support/FocusedKeys.h"
#include "tests/support/ScreenCentre.h"

// Loading under each case of the platform flags.
struct FlagsCase {
    qint32 flags;
    bool supported;
    const char* soughtTitle;  // "" when no engine window may be sought
};

class MainLoad : public MainWindowTest, public ::testing::WithParamInterface<FlagsCase> {};

TEST_P(MainLoad, showsTheVersionAndTestsPlatformAndEngine)
{
    const FlagsCase& c = GetParam();
    system.platformFlags = c.flags;
    // The design position is taken before Show, so the centring can be checked against it.
    const QPoint designPlace = window->pos();
    window->Show();

    EXPECT_FALSE(system.ended);
    EXPECT_TRUE(window->isVisible());
    ExpectCentredOnScreen(window.get(), designPlace);
    // The version text has two spaces, since the release value begins with one.
    EXPECT_EQ(window->Label8->text(), QStringLiteral("Version :  2.2"));
    EXPECT_TRUE(window->Label9->isHidden());
    // Both the last input folder and the dialog's start folder begin at the program directory.
    EXPECT_EQ(window->LastInputDir, QStringLiteral("C:\\TOLVEX"));
    EXPECT_EQ(window->CommonDialog1.InitDir, QStringLiteral("C:\\TOLVEX"));
    // Only Generate depends on the platform; the other three buttons stay enabled either way.
    EXPECT_EQ(window->Command4->isEnabled(), c.supported);
    EXPECT_TRUE(window->Command1->isEnabled());
    EXPECT_TRUE(window->Command2->isEnabled());
    EXPECT_TRUE(window->Command3->isEnabled());
    // Both bits are asked; a supported platform asks bit 0 again for the title.
    EXPECT_EQ(system.platformCalls, c.supported ? 3 : 2);

    if (c.supported) {
        // Exactly one engine window is sought, under the title the flags choose.
        EXPECT_EQ(programs.searchedTitles, QStringList{QString::fromLatin1(c.soughtTitle)});
        EXPECT_TRUE(ui.boxes.isEmpty());
    } else {
        EXPECT_TRUE(programs.searchedTitles.isEmpty());
        ASSERT_EQ(ui.boxes.size(), 1);
        // Br() joins the two lines of the refusal message.
        EXPECT_EQ(ui.boxes[0].prompt, QStringLiteral("ERROR   Can't run Tolvex main engine !!!    ") + Br()
                                          + QStringLiteral("Need Windows95 or higher to run Tolvex"));
        EXPECT_EQ(ui.boxes[0].flags, 48);
        EXPECT_EQ(ui.boxes[0].title, QStringLiteral("ERROR"));
    }
}

// Example: 1 and 3 (bit 0 set) seek the full path, 2 seeks "QUORIX", while 0 and 4 count as
// unsupported and seek nothing.
INSTANTIATE_TEST_SUITE_P(Flags, MainLoad,
                         ::testing::Values(FlagsCase{0, false, ""}, FlagsCase{1, true, "C:\\TOLVEX\\QUORIX.EXE"},
                                           FlagsCase{2, true, "QUORIX"}, FlagsCase{3, true, "C:\\TOLVEX\\QUORIX.EXE"},
                                           FlagsCase{4, false, ""}));

TEST_F(MainWindowTest, anEngineWindowAtLoadEndsTheProgramBeforeTheWindowOpens)
{
    programs.windows[QStringLiteral("c:\\tolvex\\quorix.exe")] = 3131;
    // The message must come while the window is still hidden.
    ui.onBox = [this](const FakeUserInterface::Box&) { EXPECT_FALSE(window->isVisible()); };
    window->Show();

    EXPECT_TRUE(system.ended);
    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].prompt, EngineMessage());
    EXPECT_EQ(ui.boxes[0].flags, 48);
    EXPECT_EQ(ui.boxes[0].title, QStringLiteral("ERROR"));
    // The task found is recorded but neither activated nor sent keys at load.
    EXPECT_EQ(window->EngineTask, 3131);
    EXPECT_TRUE(programs.activated.isEmpty());
    EXPECT_TRUE(programs.keysSent.isEmpty());
}

TEST_F(MainWindowTest, closingWithoutEngineEndsTheProgramQuietly)
{
    window->Show();
    EXPECT_TRUE(window->close());

    EXPECT_TRUE(system.ended);
    EXPECT_TRUE(ui.boxes.isEmpty());
    EXPECT_EQ(programs.searchedTitles.size(), 2);  // at load and at the end
    EXPECT_TRUE(programs.keysSent.isEmpty());
}

TEST_F(MainWindowTest, closingWhileAnEngineRunsStopsThatEngine)
{
    system.platformFlags = 2;
    window->Show();
    window->EngineTask = 777;  // a run started before, since replaced by the engine found now
    // With flags 2, the engine is sought at close under "QUORIX".
    programs.windows[QStringLiteral("QUORIX")] = 5150;
    // The message comes after the window has gone and before the engine is touched.
    ui.onBox = [this](const FakeUserInterface::Box&) {
        EXPECT_FALSE(window->isVisible());
        EXPECT_TRUE(programs.activated.isEmpty());
        EXPECT_TRUE(programs.keysSent.isEmpty());
    };
    EXPECT_TRUE(window->close());

    EXPECT_TRUE(system.ended);
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].prompt, EngineMessage());
    EXPECT_EQ(ui.boxes[0].flags, 48);
    EXPECT_EQ(ui.boxes[0].title, QStringLiteral("ERROR"));
    EXPECT_EQ(programs.searchedTitles.last(), QStringLiteral("QUORIX"));
    // The engine found at close (5150) is activated, not the stale task 777.
    EXPECT_EQ(programs.activated, QList<qint64>{5150});
    // "^c" is the key string for Ctrl+C.
    EXPECT_EQ(programs.keysSent, QStringList{QStringLiteral("^c")});
}

TEST_F(MainWindowTest, closingWhenTheEngineCannotBeActivatedSendsNoKeys)
{
    // Ctrl+C goes to the activated task: when the activation fails, no key is sent.
    window->Show();
    programs.windows[QStringLiteral("C:\\TOLVEX\\QUORIX.EXE")] = 5150;
    // A dead task makes the activation fail. The failure then shows as a second box that begins
    // "Run-time error '5':".
    programs.deadTasks = {5150};
    EXPECT_TRUE(window->close());

    EXPECT_TRUE(system.ended);
    ASSERT_EQ(ui.boxes.size(), 2);
    EXPECT_EQ(ui.boxes[0].prompt, EngineMessage());
    EXPECT_TRUE(ui.boxes[1].prompt.startsWith(QStringLiteral("Run-time error '5':")));
    EXPECT_TRUE(programs.keysSent.isEmpty());
}

TEST_F(MainWindowTest, exitAnsweredNoChangesNothing)
{
    window->Show();
    // Queued answers are taken by the message boxes in order.
    ui.answers = {Mb::AnsNo};
    window->Command3->click();

    EXPECT_FALSE(system.ended);
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].prompt, QStringLiteral("Do you really want to quit the program ?"));
    EXPECT_EQ(ui.boxes[0].flags, 4);
    EXPECT_EQ(ui.boxes[0].title, QStringLiteral("Exit Tolvex"));
}

TEST_F(MainWindowTest, exitAnsweredYesEndsAtOnceWithoutTheEndTest)
{
    window->Show();
    programs.windows[QStringLiteral("C:\\TOLVEX\\QUORIX.EXE")] = 99;  // appears after the load
    ui.answers = {Mb::AnsYes};
    window->Command3->click();  // the guard stops the end: nothing reaches Qt

    EXPECT_TRUE(system.ended);
    EXPECT_EQ(ui.boxes.size(), 1);
    // Yes ends at once, so the close-time engine search never runs; only the load's search is
    // counted.
    EXPECT_EQ(programs.searchedTitles.size(), 1);  // only the load's
    EXPECT_TRUE(programs.keysSent.isEmpty());
}

TEST_F(MainWindowTest, returnAndEnterClickTheFocusedButton)
{
    window->Show();
    // One No for each of the two key presses.
    ui.answers = {Mb::AnsNo, Mb::AnsNo};
    PressKeyOnFocused(window->Command3, Qt::Key_Return);
    PressKeyOnFocused(window->Command3, Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(ui.boxes.size(), 2);
    EXPECT_EQ(ui.boxes[0].title, QStringLiteral("Exit Tolvex"));
    EXPECT_EQ(ui.boxes[1].title, QStringLiteral("Exit Tolvex"));

    PressKeyOnFocused(window->Command2, Qt::Key_Return);
    // Return on the focused Help button starts the guide once and does not end the program.
    EXPECT_EQ(programs.started.size(), 1);  // the guide in WordPad
    EXPECT_FALSE(system.ended);
}

TEST_F(MainWindowTest, returnAndEnterInATextBoxClickNothing)
{
    window->Show();
    // In a text box, Return and Enter reach no button, so no box, dialog or program follows.
    for (TextBox* box : {window->Text1, window->Text2, window->Text3}) {
        SCOPED_TRACE(box->objectName().toStdString());
        PressKeyOnFocused(box, Qt::Key_Return);
        PressKeyOnFocused(box, Qt::Key_Enter, Qt::KeypadModifier);
    }
    EXPECT_TRUE(ui.boxes.isEmpty());
    EXPECT_TRUE(ui.dialogs.isEmpty());
    EXPECT_TRUE(programs.started.isEmpty());
}

TEST_F(MainWindowTest, helpOpensTheGuideInWordPadUnquoted)
{
    // The folder holds a space, yet the command line is not quoted.
    settings.ProgDir = QStringLiteral("C:\\MY TOOLS");
    window->Command2->click();
    window->Command2->click();

    ASSERT_EQ(programs.started.size(), 2);  // each press starts another
    EXPECT_EQ(programs.started[0].commandLine, QStringLiteral("Write.exe C:\\MY TOOLS\\Tolvex.doc"));
    EXPECT_EQ(programs.started[0].windowStyle, 1);
    EXPECT_TRUE(ui.boxes.isEmpty());
}

TEST_F(MainWindowTest, helpWhenWordPadCannotStartSaysSoAndGoesOn)
{
    window->Show();
    // A failing start of Write.exe shows an error, and the window stays open.
    programs.failing = {QStringLiteral("Write.exe")};
    window->Command2->click();

    EXPECT_FALSE(system.ended);
    EXPECT_TRUE(programs.started.isEmpty());
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].prompt, QStringLiteral("Can't start Wordpad !"));
    EXPECT_EQ(ui.boxes[0].flags, 48);
    EXPECT_EQ(ui.boxes[0].title, QStringLiteral("ERROR"));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(MainWindowTest, generateButtonRunsTheEngineRunInsideTheGuard)
{
    window->Show();
    // With no input chosen, the run refuses with an "Error" box and the program keeps going.
    window->Command4->click();  // no input chosen: the run refuses
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].title, QStringLiteral("Error"));
    EXPECT_FALSE(system.ended);
}
