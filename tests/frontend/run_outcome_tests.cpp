/*
 * Tests what a run does once the engine's window is gone: scanning the error log for a line that
 * begins with "[Error]", asking whether to show the log, moving result files into the Library
 * folder and reporting them. Runs go through RunFixture, where EngineLeaves sets which result
 * files and log lines the fake engine produces. ErrorLog::FindError is also tested alone with
 * ListReader, a LineReader over an in-memory list. InfoMessage, MissingResultsMessage and Question
 * rebuild the expected texts, and most tests end by checking with ExpectIdle that the window is
 * usable again.
 */
#include "run_fixture.h"

#include "frontend/ErrorLog.h"
#include "platform/Files.h"

#include <QDir>
#include <QFile>

namespace {

// Lists stem plus "ali", "mat" and "sel", each on its own indented line, then the Library
// directory, using the same two-character break as the fixture's Br. For example, stem "sample."
// lists sample.ali, sample.mat and sample.sel.
QString InfoMessage(const QString& stem)
{
    const QString br = QString(QChar(10)) + QChar(13);
    return QStringLiteral(" The result files are :                         ") + br + QStringLiteral("      ") + stem
        + QStringLiteral("ali") + br + QStringLiteral("      ") + stem + QStringLiteral("mat") + br
        + QStringLiteral("      ") + stem + QStringLiteral("sel") + br + QStringLiteral("Directory :C:\\TOLVEX\\Library\\");
}

// The text shown when the sel file is missing. Unlike InfoMessage, it ends with a line break.
QString MissingResultsMessage()
{
    const QString br = QString(QChar(10)) + QChar(13);
    return QStringLiteral(" Can't find Quorix's outfiles  !                    ") + br
        + QStringLiteral(" May be an error in QUORIX.") + br;
}

// The yes/no question asked when the log holds an error mark.
const QString Question = QStringLiteral("Tolvex ERROR detected !!     ") + QChar(10) + QChar(13)
    + QStringLiteral("Display Tolvex logfile ??");

struct LogLine {
    const char* name;
    const char* line;
    bool marksError;
};

class RunLogLine : public RunFixture, public ::testing::WithParamInterface<LogLine> {};

TEST_P(RunLogLine, anEngineErrorIsALineThatBeginsWithTheMark)
{
    // All three results are present, so the cases differ only in the added log line.
    EngineLeaves({QStringLiteral("sample.ali"), QStringLiteral("sample.mat"), QStringLiteral("sample.sel")},
                 QByteArray(GetParam().line) + "\r\n");

    Click();

    ASSERT_FALSE(ui.boxes.isEmpty());
    // With a mark, the question is the only box. Without one, the last box is the success message
    // and the sel file has moved to Library.
    if (GetParam().marksError) {
        ASSERT_EQ(ui.boxes.size(), 1);
        EXPECT_EQ(ui.boxes[0].prompt, Question);
        EXPECT_EQ(ui.boxes[0].flags, 276);
        EXPECT_EQ(ui.boxes[0].title, QStringLiteral("Error"));
        EXPECT_TRUE(tree.exists(QStringLiteral("c/TOLVEX/sample.sel")));  // nothing collected
    } else {
        EXPECT_EQ(ui.boxes.last().title, QStringLiteral("INFO"));
        EXPECT_TRUE(tree.exists(QStringLiteral("c/TOLVEX/Library/sample.sel")));
    }
    ExpectIdle();
}

// Only a line starting with exactly "[Error]" counts. A leading blank, capitals, an earlier
// bracket or a missing closing bracket do not, and text after the mark does not matter.
// afterOtherLines adds three lines, so the mark is found after non-matching ones.
INSTANTIATE_TEST_SUITE_P(
    Lines, RunLogLine,
    ::testing::Values(LogLine{"headerOnly", "", false},
                      LogLine{"markWithText", "[Error] unequal sequence lengths", true},
                      LogLine{"markAlone", "[Error]", true},
                      LogLine{"markThenMoreBrackets", "[Error]x] y", true},
                      LogLine{"blankBefore", " [Error] x", false},
                      LogLine{"capitals", "[ERROR] x", false},
                      LogLine{"bracketEarlier", "a] [Error] x", false},
                      LogLine{"noClosingBracket", "[Error x", false},
                      LogLine{"otherKey", "[Warning] x", false},
                      LogLine{"afterOtherLines", "; engine 1.0\r\n[Info] x\r\n[Error] x", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Lines given one by one, counting what is read.
class ListReader : public LineReader {
public:
    // Hands out each line once, in order. read counts lines taken through either read method, so a
    // test sees where the scan stopped; ascii fixes what AsciiCompatible reports.
    ListReader(QList<QByteArray> lines, bool ascii) : lines_(std::move(lines)), ascii_(ascii) {}
    bool AtEnd() override { return next_ >= lines_.size(); }
    QString ReadLine() override
    {
        ++read;
        return QString::fromLatin1(lines_.at(next_++));
    }
    // Returns false at the end instead of a line. The view refers to the stored QByteArray, which
    // lives as long as the reader.
    bool ReadRawLine(QByteArrayView& line) override
    {
        if (AtEnd())
            return false;
        ++read;
        line = lines_.at(next_++);
        return true;
    }
    bool AsciiCompatible() const override { return ascii_; }
    void Close() override {}

    int read = 0;

private:
    QList<QByteArray> lines_;
    qsizetype next_ = 0;
    bool ascii_;
};

// In both modes the scan returns true after two lines, so the second mark and the tail are never
// read.
TEST(ErrorLogScan, stopsAtTheFirstMarkingLine)
{
    for (const bool ascii : {true, false}) {
        ListReader reader({"; header", "[Error] first", "[Error] second", "tail"}, ascii);
        EXPECT_TRUE(ErrorLog::FindError(reader)) << ascii;
        EXPECT_EQ(reader.read, 2) << ascii;
    }
}

// No line starts with "[Error]", so all four are read and the result is false.
TEST(ErrorLogScan, readsToTheEndWithoutAMark)
{
    for (const bool ascii : {true, false}) {
        ListReader reader({"; header", "[ERROR] x", " [Error]", "x]"}, ascii);
        EXPECT_FALSE(ErrorLog::FindError(reader)) << ascii;
        EXPECT_EQ(reader.read, 4) << ascii;
    }
}

TEST_F(RunFixture, answerYesShowsTheLogInNotepadAfterTheWindowIsUsable)
{
    EngineLeaves({}, "[Error] no sequence\r\n");
    const auto engine = programs.onStart;
    bool usableAtNotepad = false;
    // The viewer's start records whether the window is already usable. Every other start is passed
    // on to the engine fake made by EngineLeaves.
    programs.onStart = [&, engine](const FakePrograms::Started& s) {
        if (s.program == QLatin1String("notepad"))
            usableAtNotepad = window->isEnabled() && window->Command4->isEnabled() && window->Label9->isHidden();
        else
            engine(s);
    };
    // Answering Yes starts a second program on the log, which is then activated by its task id.
    ui.answers = {Mb::AnsYes};

    Click();

    ASSERT_EQ(programs.started.size(), 2);
    const FakePrograms::Started& notepad = programs.started[1];
    EXPECT_EQ(notepad.commandLine, QStringLiteral("notepad C:\\TOLVEX\\Error.log"));
    EXPECT_EQ(notepad.windowStyle, 1);
    EXPECT_EQ(programs.activated, (QList<qint64>{notepad.task}));
    EXPECT_TRUE(usableAtNotepad);
    ExpectIdle();
}

// Answering No starts nothing more. The log and the sel file both stay in the program directory,
// since no results are collected after an error.
TEST_F(RunFixture, answerNoLeavesTheWindowUsableAndTheLogInPlace)
{
    EngineLeaves({QStringLiteral("sample.sel")}, "[Error] no sequence\r\n");
    ui.answers = {Mb::AnsNo};

    Click();

    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(programs.started.size(), 1);
    EXPECT_TRUE(programs.activated.isEmpty());
    EXPECT_TRUE(tree.exists(QStringLiteral("c/TOLVEX/Error.log")));
    EXPECT_TRUE(tree.exists(QStringLiteral("c/TOLVEX/sample.sel")));
    ExpectIdle();
}

struct Presence {
    const char* name;
    bool ali, mat, sel;
    const char* title;
};

class RunResults : public RunFixture, public ::testing::WithParamInterface<Presence> {};

// Present files are moved; the sel file alone decides the message.
TEST_P(RunResults, movesWhatIsThereAndReportsBySelFile)
{
    const Presence& c = GetParam();
    QStringList present;
    if (c.ali)
        present << QStringLiteral("sample.ali");
    if (c.mat)
        present << QStringLiteral("sample.mat");
    if (c.sel)
        present << QStringLiteral("sample.sel");
    EngineLeaves(present);
    bool disabledAtMessage = false;
    // Runs as the message is shown. The window must still be disabled while Command4 is enabled
    // relative to it and Label9 is hidden, so the button and label are reset before the message
    // and the window after it.
    ui.onBox = [&](const FakeUserInterface::Box&) {
        disabledAtMessage = !window->isEnabled() && window->Command4->isEnabledTo(window.get()) && window->Label9->isHidden();
    };

    Click();

    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].flags, 64);
    EXPECT_EQ(ui.boxes[0].title, QString::fromUtf8(c.title));
    EXPECT_EQ(ui.boxes[0].prompt, c.sel ? InfoMessage(QStringLiteral("sample.")) : MissingResultsMessage());
    // Library holds exactly the present files, and the program directory keeps only the log and
    // Library, whatever was found.
    EXPECT_EQ(tree.list(QStringLiteral("c/TOLVEX/Library")), present);
    EXPECT_EQ(tree.list(QStringLiteral("c/TOLVEX")), (QStringList{QStringLiteral("Error.log"), QStringLiteral("Library")}));
    EXPECT_TRUE(disabledAtMessage);
    ExpectIdle();
}

// aliAndMatOnly gets the ERROR title even though two files were moved, since without sel the run
// reports missing results.
INSTANTIATE_TEST_SUITE_P(Files, RunResults,
                         ::testing::Values(Presence{"all", true, true, true, "INFO"},
                                           Presence{"aliAndMatOnly", true, true, false, "ERROR"},
                                           Presence{"selOnly", false, false, true, "INFO"},
                                           Presence{"none", false, false, false, "ERROR"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct StemCase {
    const char* title;
    const char* stem;
};

class RunStem : public RunFixture, public ::testing::WithParamInterface<StemCase> {};

TEST_P(RunStem, resultFilesAreNamedAfterTheTitleUpToItsFirstDot)
{
    const QString stem = QString::fromUtf8(GetParam().stem);
    SetInputs(QStringLiteral("C:\\DATA\\sample.seq"), QString::fromUtf8(GetParam().title), QStringLiteral("id"),
              QStringLiteral("desc"));
    const QStringList results{stem + QStringLiteral("ali"), stem + QStringLiteral("mat"), stem + QStringLiteral("sel")};
    EngineLeaves(results);

    Click();

    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].prompt, InfoMessage(stem));
    EXPECT_EQ(tree.list(QStringLiteral("c/TOLVEX/Library")), results);
}

// The stem is the title up to and including its first dot, or empty without a dot: "x.y.seq" gives
// "x." and ".x.seq" gives ".".
INSTANTIATE_TEST_SUITE_P(Titles, RunStem,
                         ::testing::Values(StemCase{"x.y.seq", "x."}, StemCase{"sample.seq", "sample."},
                                           StemCase{"nodot", ""}, StemCase{".x.seq", "."}));

TEST_F(RunFixture, aMissingLibraryLeavesTheFilesAndStillReportsThem)
{
    // Library is deleted on the host disk before the run, so moves have no target. The files stay
    // in the program directory, Library is not recreated, and the INFO report still follows
    // because sel was found.
    QDir(tree.host(QStringLiteral("c/TOLVEX/Library"))).removeRecursively();
    EngineLeaves({QStringLiteral("sample.ali"), QStringLiteral("sample.sel")});

    Click();

    ASSERT_EQ(ui.boxes.size(), 3);
    EXPECT_EQ(ui.boxes[0].flags, 0);  // MoveFileTo's own messages, one a file
    EXPECT_EQ(ui.boxes[1].flags, 0);
    EXPECT_EQ(ui.boxes[2].title, QStringLiteral("INFO"));
    EXPECT_TRUE(tree.exists(QStringLiteral("c/TOLVEX/sample.ali")));
    EXPECT_TRUE(tree.exists(QStringLiteral("c/TOLVEX/sample.sel")));
    EXPECT_FALSE(tree.exists(QStringLiteral("c/TOLVEX/Library")));
    ExpectIdle();
}

TEST_F(RunFixture, aLogGoneBeforeTheScanEndsTheProgram)
{
    // The log is deleted while the engine runs, so opening it for the scan fails and ends the
    // program with a run-time message.
    programs.onStart = [&](const FakePrograms::Started&) {
        QFile::remove(tree.host(QStringLiteral("c/TOLVEX/Error.log")));
    };

    Click();

    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_TRUE(ui.boxes[0].prompt.startsWith(QStringLiteral("Run-time error '53':")));
    EXPECT_TRUE(system.ended);
}

}  // namespace
