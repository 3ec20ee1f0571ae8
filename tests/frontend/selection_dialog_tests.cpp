/*
 * Drives the main window's input selection through a fake user interface that hands out queued
 * dialog outcomes and records every dialog and message box. Each test starts from a shown window
 * that has already accepted C:\OLD\old.seq, then clicks Command1 or touches Text3. It then checks
 * InputPath, the Text3 and Text1 texts and LastInputDir. A file with 199 counted lines is
 * accepted; one with 200 is refused with an Error box, and the dialog opens again in the last
 * accepted folder. A cancel or an unreadable file ends the selection and leaves the earlier choice
 * unchanged.
 */
#include "main_fixture.h"

namespace {

// Every line counts as one sequence, so 199 stays under the limit and 200 reaches it.
QByteArray Sequences(int count)
{
    QByteArray bytes;
    for (int i = 0; i < count; ++i)
        bytes += "ACGT1\r\n";
    return bytes;
}

// The line break is LF then CR, in that order, matching the window's text.
QString RefusalMessage()
{
    return QStringLiteral("Selected sequencefile contains more than 200 sequences ! ") + QChar(10) + QChar(13)
        + QStringLiteral("Please select another sequencefile.");
}

}  // namespace

// The window loaded, with an earlier accepted file C:\OLD\old.seq.
class Selection : public MainWindowTest {
protected:
    // Writes one file under, one at and one past the limit. It then selects old.seq through the
    // real button, so the earlier choice is set the way the window sets it. Clearing the recorded
    // dialogs afterwards lets each test count only its own.
    void SetUp() override
    {
        MainWindowTest::SetUp();
        tree.write(QStringLiteral("c/OLD/old.seq"), Sequences(3));
        tree.write(QStringLiteral("c/DATA/sample.seq"), Sequences(199));
        tree.write(QStringLiteral("c/BIG/big.seq"), Sequences(200));
        window->Show();
        Choose({QStringLiteral("C:\\OLD\\old.seq")});
        ASSERT_EQ(window->InputPath, QStringLiteral("C:\\OLD\\old.seq"));
        ui.dialogs.clear();
    }

    // Presses "Select Input File" with these dialog outcomes ("" cancels).
    void Choose(std::initializer_list<QString> choices)
    {
        // The fake gives these outcomes in order, one per dialog opened, so a refusal that reopens
        // the dialog takes the next one.
        ui.choices = choices;
        window->Command1->click();
        // The flag must be cleared however the selection ended, or later writes to Text3 would
        // never start a selection.
        EXPECT_FALSE(window->SelectingInput);
    }

    // The state an earlier choice left.
    void ExpectOldChoice() const
    {
        EXPECT_EQ(window->InputPath, QStringLiteral("C:\\OLD\\old.seq"));
        EXPECT_EQ(window->Text3->text(), QStringLiteral("old.seq"));
        EXPECT_EQ(window->Text1->text(), QStringLiteral("old"));
        EXPECT_EQ(window->LastInputDir, QStringLiteral("C:\\OLD"));
    }
};

TEST_F(Selection, anAcceptedFileBecomesTheInputAndTheNextFolder)
{
    Choose({QStringLiteral("C:\\DATA\\sample.seq")});

    ASSERT_EQ(ui.dialogs.size(), 1);  // writing Text3 opened no second dialog
    const OpenFileRequest& r = ui.dialogs[0];
    EXPECT_EQ(r.filter, QStringLiteral("Sequencefile (*.seq)|*.seq|All Files (*.*)|*.*|"));
    EXPECT_EQ(r.fileName, QStringLiteral("*.seq"));
    EXPECT_EQ(r.defaultExt, QStringLiteral(".seq"));
    // Opens in the folder of the last accepted file, here C:\OLD from old.seq.
    EXPECT_EQ(r.initDir, QStringLiteral("C:\\OLD"));
    EXPECT_TRUE(ui.boxes.isEmpty());
    EXPECT_EQ(window->InputPath, QStringLiteral("C:\\DATA\\sample.seq"));
    EXPECT_EQ(window->Text3->text(), QStringLiteral("sample.seq"));
    EXPECT_EQ(window->Text1->text(), QStringLiteral("sample"));
    EXPECT_EQ(window->LastInputDir, QStringLiteral("C:\\DATA"));

    // A cancel afterwards shows the accepted file moved the starting folder to C:\DATA.
    Choose({QString()});
    ASSERT_EQ(ui.dialogs.size(), 2);
    EXPECT_EQ(ui.dialogs[1].initDir, QStringLiteral("C:\\DATA"));
}

TEST_F(Selection, aRefusedFileIsNeverTheInputAndTheDialogOpensAgainInTheLastFolder)
{
    // Checks, at the moment the refusal box appears, that nothing from big.seq has been taken yet.
    ui.onBox = [this](const FakeUserInterface::Box&) { ExpectOldChoice(); };
    Choose({QStringLiteral("C:\\BIG\\big.seq"), QStringLiteral("C:\\DATA\\sample.seq")});

    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].prompt, RefusalMessage());
    EXPECT_EQ(ui.boxes[0].flags, 48);
    EXPECT_EQ(ui.boxes[0].title, QStringLiteral("Error"));
    ASSERT_EQ(ui.dialogs.size(), 2);
    // The reopened dialog starts in C:\OLD, not in the refused file's C:\BIG, with the same name
    // pattern and filter.
    EXPECT_EQ(ui.dialogs[1].initDir, QStringLiteral("C:\\OLD"));
    EXPECT_EQ(ui.dialogs[1].fileName, QStringLiteral("*.seq"));
    EXPECT_EQ(ui.dialogs[1].filter, ui.dialogs[0].filter);
    // The second outcome is accepted within the same selection.
    EXPECT_EQ(window->InputPath, QStringLiteral("C:\\DATA\\sample.seq"));
    EXPECT_EQ(window->LastInputDir, QStringLiteral("C:\\DATA"));
}

TEST_F(Selection, refusedThenCancelledKeepsTheEarlierChoice)
{
    Choose({QStringLiteral("C:\\BIG\\big.seq"), QString()});
    EXPECT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.dialogs.size(), 2);
    ExpectOldChoice();
}

TEST_F(Selection, aCancelChangesNothingAndAsksNoMore)
{
    Choose({QString(), QStringLiteral("C:\\DATA\\sample.seq")});
    EXPECT_EQ(ui.dialogs.size(), 1);
    EXPECT_TRUE(ui.boxes.isEmpty());
    ExpectOldChoice();
}

TEST_F(Selection, aFileThatCannotBeReadEndsTheSelectionSilently)
{
    // A folder with a .seq name and a file that does not exist both fail to open. Either ends the
    // selection after one dialog, with no message and without ending the program.
    tree.mkdir(QStringLiteral("c/DATA/folder.seq"));
    for (const QString& choice : {QStringLiteral("C:\\DATA\\typed.seq"), QStringLiteral("C:\\DATA\\folder.seq")}) {
        SCOPED_TRACE(choice.toStdString());
        ui.dialogs.clear();
        Choose({choice, QStringLiteral("C:\\DATA\\sample.seq")});
        EXPECT_EQ(ui.dialogs.size(), 1);
        EXPECT_TRUE(ui.boxes.isEmpty());
        EXPECT_FALSE(system.ended);
        ExpectOldChoice();
    }
}

TEST_F(Selection, manyCountedLinesAreRefusedWithTheMessage)
{
    // 33000 counted lines, more than a signed 16-bit count can hold, must still give the ordinary
    // refusal.
    QByteArray many;
    for (int i = 0; i < 33000; ++i)
        many += "AC2\r\n";
    tree.write(QStringLiteral("c/BIG/many.seq"), many);
    Choose({QStringLiteral("C:\\BIG\\many.seq"), QString()});
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].prompt, RefusalMessage());
    ExpectOldChoice();
}

// The identification is the title less its last four characters, whatever they are.
struct TitleCase {
    // Created in C:\NEW with one counted line, so it is always accepted.
    const char* file;   // in C:\NEW
    // Expected Text3, which is always the whole file name.
    const char* text3;
    const char* text1;  // nullptr: the earlier preset stays, and so does the dialog's folder
};

class SelectionTitle : public Selection, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(SelectionTitle, presetsTheIdentification)
{
    const TitleCase& c = GetParam();
    const QString name = QString::fromLatin1(c.file);
    tree.write(QStringLiteral("c/NEW/") + name, Sequences(1));
    Choose({QStringLiteral("C:\\NEW\\") + name});

    EXPECT_EQ(ui.dialogs.size(), 1);
    EXPECT_TRUE(ui.boxes.isEmpty());
    EXPECT_EQ(window->InputPath, QStringLiteral("C:\\NEW\\") + name);
    EXPECT_EQ(window->Text3->text(), QString::fromLatin1(c.text3));
    EXPECT_EQ(window->Text1->text(), c.text1 ? QString::fromLatin1(c.text1) : QStringLiteral("old"));
    EXPECT_EQ(window->LastInputDir, c.text1 ? QStringLiteral("C:\\NEW") : QStringLiteral("C:\\OLD"));
}

// data.txt loses ".txt" and gives data, and abcd loses all four characters and gives an empty
// Text1. abc, shorter than four, leaves Text1 and LastInputDir as old.seq set them, while
// InputPath still changes.
INSTANTIATE_TEST_SUITE_P(Titles, SelectionTitle,
                         ::testing::Values(TitleCase{"sample.seq", "sample.seq", "sample"},
                                           TitleCase{"data.txt", "data.txt", "data"},
                                           TitleCase{"abcd", "abcd", ""},
                                           TitleCase{"abc", "abc", nullptr}));

TEST_F(Selection, clickingText3SelectsLikeTheButton)
{
    ui.choices = {QStringLiteral("C:\\DATA\\sample.seq")};
    // Emitting the signal directly runs the same selection as the button.
    emit window->Text3->clicked();
    EXPECT_EQ(ui.dialogs.size(), 1);
    EXPECT_FALSE(window->SelectingInput);
    EXPECT_EQ(window->Text3->text(), QStringLiteral("sample.seq"));
}

// Text3 written from outside a selection starts one; written inside it starts none.
TEST_F(Selection, aChangeOfText3SelectsOnlyOutsideASelection)
{
    // With the flag set as it is during a selection, writing Text3 must open no dialog.
    window->SelectingInput = true;
    window->Text3->setText(QStringLiteral("typed"));
    EXPECT_TRUE(ui.dialogs.isEmpty());

    // Once the flag is cleared, the same kind of write starts a full selection, which writes Text3
    // itself.
    window->SelectingInput = false;
    ui.choices = {QStringLiteral("C:\\DATA\\sample.seq")};
    window->Text3->setText(QStringLiteral("typed again"));
    EXPECT_EQ(ui.dialogs.size(), 1);  // its own writing of Text3 opened no second one
    EXPECT_FALSE(window->SelectingInput);
    EXPECT_EQ(window->Text3->text(), QStringLiteral("sample.seq"));
    EXPECT_EQ(window->InputPath, QStringLiteral("C:\\DATA\\sample.seq"));
}
