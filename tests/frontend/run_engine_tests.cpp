/*
 * Tests what a click on "Generate matrix description" does up to the engine's end. That covers
 * refusing incomplete inputs, resetting the error log to a header, starting the engine with an
 * argument list, removing blanks from the typed texts, and polling for the engine's window by
 * title every two seconds on the fake clock. Each run goes through RunFixture's Click, which calls
 * Command4_Click(1) under RunGuarded, so an error ends as a message box and a set ended flag
 * rather than an exception in the test. Fake programs record each start and the fake findWindow
 * records a Poll with the window's state, so tests judge order and timing afterwards.
 */
#include "run_fixture.h"

#include "frontend/EngineContract.h"
#include "platform/linux/CommandLine.h"
#include "tests/support/Screenshot.h"

namespace {

// The exact log a run leaves before starting the engine. Its version line carries the " 2.2"
// version text from the fixture's settings.
const QByteArray Header = "; Error Logfile created by Tolvex for Windows\r\n"
                          "; Version :  2.2\r\n"
                          "; Date    : 15.12.2026\r\n"
                          "; Please report any bug via e-mail to : support@tolvex.example\r\n";
// A previous run's log, error mark included, so a test can tell whether the click replaced it.
const QByteArray OldLog = "; an older run\r\n[Error] old failure\r\n";

// One refused case: the inputs to set and the single message expected. name becomes the test's
// suffix.
struct MissingInput {
    const char* name;
    const char* inputPath;
    const char* identification;
    const char* description;
    const char* message;
};

class RunRefused : public RunFixture, public ::testing::WithParamInterface<MissingInput> {};

// Each case fails one check. allEmpty and noInputFile both give the file message whatever else is
// filled in, so the input file is checked first.
TEST_P(RunRefused, showsOnlyTheFirstMessageAndLeavesTheLog)
{
    const MissingInput& c = GetParam();
    tree.write(QStringLiteral("c/TOLVEX/Error.log"), OldLog);
    // The current directory is moved away first, so the final expectation proves the click changed
    // it.
    tree.files.ChangeDirectory(QStringLiteral("C:\\DATA"));
    SetInputs(QString::fromUtf8(c.inputPath), QString(), QString::fromUtf8(c.identification),
              QString::fromUtf8(c.description));

    Click();

    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].prompt, QString::fromUtf8(c.message));
    EXPECT_EQ(ui.boxes[0].flags, 48);
    EXPECT_EQ(ui.boxes[0].title, QStringLiteral("Error"));
    // No program starts, the log keeps its old content and the window stays enabled, so a refusal
    // changes nothing but the current directory.
    EXPECT_TRUE(programs.started.isEmpty());
    EXPECT_EQ(tree.read(QStringLiteral("c/TOLVEX/Error.log")), OldLog);
    EXPECT_TRUE(window->isEnabled());
    EXPECT_TRUE(window->Command4->isEnabled());
    EXPECT_FALSE(system.ended);
    // The program directory became the current directory of C: before the checks.
    EXPECT_EQ(tree.files.CurrentDirectory(), QStringLiteral("C:\\TOLVEX"));
}

// The title argument is empty in every case. noIdentification still gets past the file check, so
// the input path alone decides it, not Text3.
INSTANTIATE_TEST_SUITE_P(
    Inputs, RunRefused,
    ::testing::Values(MissingInput{"allEmpty", "", "", "", " Please select a sequence file !!! "},
                      MissingInput{"noInputFile", "", "id", "desc", " Please select a sequence file !!! "},
                      MissingInput{"noIdentification", "C:\\DATA\\sample.seq", "", "", " Please enter Matrix identification !!! "},
                      MissingInput{"noDescription", "C:\\DATA\\sample.seq", "id", "", " Please enter Matrix description !!! "}),
    [](const auto& info) { return std::string(info.param.name); });

// onStart reads the log at the moment the engine starts. This proves the header replaced OldLog
// before the start. The fake engine adds nothing, so the final log is the header alone.
TEST_F(RunFixture, runWritesTheHeaderBeforeTheEngineStarts)
{
    tree.write(QStringLiteral("c/TOLVEX/Error.log"), OldLog);
    QByteArray logAtStart;
    programs.onStart = [&](const FakePrograms::Started&) { logAtStart = tree.read(QStringLiteral("c/TOLVEX/Error.log")); };

    Click();

    EXPECT_EQ(logAtStart, Header);
    EXPECT_EQ(tree.read(QStringLiteral("c/TOLVEX/Error.log")), Header);
}

TEST_F(RunFixture, startsTheEngineHiddenWithAnArgumentList)
{
    Click();

    ASSERT_EQ(programs.started.size(), 1);
    const FakePrograms::Started& s = programs.started[0];
    // The program is the engine's file in the program directory. The arguments are the input path,
    // identification and description set by SetUp, in that order.
    EXPECT_EQ(s.program, QStringLiteral("C:\\TOLVEX\\QUORIX.EXE"));
    EXPECT_EQ(s.arguments, (QStringList{QStringLiteral("C:\\DATA\\sample.seq"), QStringLiteral("sample"), QStringLiteral("Demo")}));
    EXPECT_EQ(s.windowStyle, 0);
    EXPECT_EQ(window->EngineTask, s.task);
    // Engine::CommandLine quotes only the input path. Splitting that line again must give back the
    // same program and arguments, so the list form and the one-line form agree.
    const QString commandLine =
        Engine::CommandLine(QStringLiteral("C:\\TOLVEX"), s.arguments[0], s.arguments[1], s.arguments[2]);
    EXPECT_EQ(commandLine, QStringLiteral("C:\\TOLVEX\\QUORIX.EXE \"C:\\DATA\\sample.seq\" sample Demo"));
    // The list is the command line's split.
    const SplitCommand split = SplitCommandLine(commandLine);
    EXPECT_EQ(split.program, s.program);
    EXPECT_EQ(split.arguments, s.arguments);
}

// The engine fields are the texts after blank removal. commandLine is what follows the quoted
// input path, leading space included.
struct TypedText {
    const char* name;
    const char* identification;
    const char* description;
    const char* engineIdentification;
    const char* engineDescription;
    const char* commandLine;  // after the program and the quoted input path
};

class RunTypedText : public RunFixture, public ::testing::WithParamInterface<TypedText> {};

// Blanks go before the engine sees the texts; the text boxes keep them; no text adds an argument.
TEST_P(RunTypedText, reachesTheEngineWithoutBlanks)
{
    const TypedText& c = GetParam();
    SetInputs(QStringLiteral("C:\\DATA\\sample.seq"), QStringLiteral("sample.seq"), QString::fromUtf8(c.identification),
              QString::fromUtf8(c.description));

    Click();

    ASSERT_EQ(programs.started.size(), 1);
    const QStringList& args = programs.started[0].arguments;
    ASSERT_EQ(args.size(), 3);
    EXPECT_EQ(args[1], QString::fromUtf8(c.engineIdentification));
    EXPECT_EQ(args[2], QString::fromUtf8(c.engineDescription));
    EXPECT_EQ(Engine::CommandLine(QStringLiteral("C:\\TOLVEX"), args[0], args[1], args[2]),
              QStringLiteral("C:\\TOLVEX\\QUORIX.EXE \"C:\\DATA\\sample.seq\"") + QString::fromUtf8(c.commandLine));
    EXPECT_EQ(window->Text1->text(), QString::fromUtf8(c.identification));
    EXPECT_EQ(window->Text2->text(), QString::fromUtf8(c.description));
}

// In innerBlanks, " my  matrix " becomes "mymatrix" while "a b\tc " becomes "ab\tc", so only
// spaces are removed and tabs stay. An all-blank text becomes an empty argument, which leaves two
// adjacent spaces in the command line, as in "  desc". Quotes and shell characters pass through
// unquoted; only their spaces go.
INSTANTIATE_TEST_SUITE_P(
    Texts, RunTypedText,
    ::testing::Values(TypedText{"innerBlanks", " my  matrix ", "a b\tc ", "mymatrix", "ab\tc", " mymatrix ab\tc"},
                      TypedText{"identificationOfBlanks", "   ", "desc", "", "desc", "  desc"},
                      TypedText{"descriptionOfBlanks", "id", "  ", "id", "", " id "},
                      TypedText{"quotesAndShellCharacters", "a\" \"b", "x;rm -rf $(y) | z", "a\"\"b",
                                "x;rm-rf$(y)|z", " a\"\"b x;rm-rf$(y)|z"}),
    [](const auto& info) { return std::string(info.param.name); });

struct TitleCase {
    qint32 flags;
    const char* title;
};

class RunTitle : public RunFixture, public ::testing::WithParamInterface<TitleCase> {};

// With flags 1 and 3 the title searched for is the full engine path; with 2 it is the bare name
// without directory or extension.
TEST_P(RunTitle, pollsForTheEngineWindowByItsTitle)
{
    system.platformFlags = GetParam().flags;
    // One poll still finds the window, so the second poll ends the wait. Both polls must ask for
    // the same title.
    enginePolls = 1;

    Click();

    ASSERT_EQ(polls.size(), 2);
    EXPECT_EQ(polls[0].title, QString::fromUtf8(GetParam().title));
    EXPECT_EQ(polls[1].title, QString::fromUtf8(GetParam().title));
}

INSTANTIATE_TEST_SUITE_P(Flags, RunTitle,
                         ::testing::Values(TitleCase{1, "C:\\TOLVEX\\QUORIX.EXE"}, TitleCase{3, "C:\\TOLVEX\\QUORIX.EXE"},
                                           TitleCase{2, "QUORIX"}));

// Three polls find the engine's window and the fourth does not, so four polls are expected. On the
// fake clock, the first comes 2000 to 2099 ms after the start time recorded by EngineLeaves, and
// each later one 2000 to 2099 ms after the one before.
TEST_F(RunFixture, waitsTwoSecondsThenPollsEveryTwoSecondsWithoutYielding)
{
    EngineLeaves({QStringLiteral("sample.sel")});
    enginePolls = 3;
    // The fixture's findWindow is wrapped so a screenshot is taken once, at the first poll, while
    // the window shows its running state. The wrapped call still records the poll.
    const auto poll = programs.findWindow;
    QString screenshot;
    programs.findWindow = [&, poll](const QString& title) {
        if (screenshot.isEmpty())
            screenshot = SaveScreenshot(window.get(), QStringLiteral("frmMain_running"));
        return poll(title);
    };

    Click();

    ASSERT_EQ(polls.size(), 4);
    ASSERT_GE(startedAt, 0);
    EXPECT_GE(polls[0].at - startedAt, 2000);
    EXPECT_LT(polls[0].at - startedAt, 2100);
    for (int i = 1; i < polls.size(); ++i) {
        EXPECT_GE(polls[i].at - polls[i - 1].at, 2000) << i;
        EXPECT_LT(polls[i].at - polls[i - 1].at, 2100) << i;
    }
    // At every poll the window and Command4 are disabled and Label9 shows "Running". Zero yields
    // means the wait passes time on the clock without processing events.
    for (const Poll& p : polls) {
        EXPECT_FALSE(p.windowEnabled);
        EXPECT_FALSE(p.buttonEnabled);
        EXPECT_TRUE(p.runningShown);
    }
    EXPECT_EQ(clock.yields, 0);
    ExpectIdle();
}

// enginePolls stays 0, so the first poll already misses. The only sleep is the initial 2000 ms,
// and the result message follows at once.
TEST_F(RunFixture, engineGoneAtTheFirstPollGoesStraightToTheOutcome)
{
    EngineLeaves({QStringLiteral("sample.ali"), QStringLiteral("sample.mat"), QStringLiteral("sample.sel")});

    Click();

    ASSERT_EQ(polls.size(), 1);
    EXPECT_EQ(clock.slept, 2000);
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].title, QStringLiteral("INFO"));
    ExpectIdle();
}

// An input file on another drive (the dialog made it current): the engine still works in the
// program directory, where its log and results are read, and the current drive stays.
TEST_F(RunFixture, theEngineWorksInTheProgramDirectoryAndTheCurrentDriveStays)
{
    tree.mkdir(QStringLiteral("d/WORK"));
    tree.files.ChangeDrive(QStringLiteral("D:"));
    tree.files.ChangeDirectory(QStringLiteral("D:\\WORK"));
    QString engineDirectory;
    // The current directory is captured at the engine's start, and a sel file is left so the run
    // ends with the success message.
    programs.onStart = [&](const FakePrograms::Started&) {
        engineDirectory = tree.files.CurrentDirectory();
        tree.write(QStringLiteral("c/TOLVEX/sample.sel"), "result\r\n");
    };

    Click();

    EXPECT_EQ(engineDirectory, QStringLiteral("C:\\TOLVEX"));
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].title, QStringLiteral("INFO"));
    EXPECT_EQ(tree.files.CurrentDirectory(), QStringLiteral("D:\\WORK"));
    // "C:x" is drive-relative, so resolving it shows that C:'s current directory is still the
    // program directory while D: stayed the current drive.
    EXPECT_EQ(tree.files.FullPath(QStringLiteral("C:x")), QStringLiteral("C:\\TOLVEX\\x"));
}

// Errors are not caught by the run: the standard message, then the end of the program.
TEST_F(RunFixture, anEngineThatCannotStartEndsTheProgram)
{
    // Starting the engine fails in the fake. The error then reaches RunGuarded and gives one
    // message beginning with the run-time error text and a set ended flag. The log is already
    // reset to the header and no poll was made.
    programs.failing = {QStringLiteral("C:\\TOLVEX\\QUORIX.EXE")};

    Click();

    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_TRUE(ui.boxes[0].prompt.startsWith(QStringLiteral("Run-time error '53':")));
    EXPECT_TRUE(system.ended);
    EXPECT_EQ(tree.read(QStringLiteral("c/TOLVEX/Error.log")), Header);
    EXPECT_TRUE(polls.isEmpty());
}

TEST_F(RunFixture, aMissingProgramDirectoryEndsTheProgramBeforeTheChecks)
{
    // ProgDir names a directory that does not exist. Empty inputs alone would give the select-file
    // message, so a single run-time message shows that changing to the program directory fails
    // before the input checks.
    settings.ProgDir = QStringLiteral("C:\\GONE");
    SetInputs(QString(), QString(), QString(), QString());

    Click();

    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_TRUE(ui.boxes[0].prompt.startsWith(QStringLiteral("Run-time error '76':")));
    EXPECT_TRUE(system.ended);
}

}  // namespace
