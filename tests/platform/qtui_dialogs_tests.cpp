/*
 * Drives QtUserInterface's message box, mouse pointer and file-open dialog through real Qt
 * widgets. Each test sets up AnswerWhenShown with a handler for the widget of a given object name
 * before the blocking MsgBox or ShowOpen call. That handler inspects the widget and closes it by a
 * click, a key event or reject. The held-key tests queue raw presses, repeats and releases and
 * wait until they are delivered. They check that a held key neither clicks twice nor answers the
 * box or dialog it opened. The ShowOpenDialog fixture builds C: and D: folders of sequence files
 * and checks the returned Windows path, file title and current directory.
 */
#include "platform/qt/ApplicationLook.h"
#include "platform/qt/Controls.h"
#include "platform/qt/QtUserInterface.h"
#include "tests/support/AnswerWhenShown.h"
#include "tests/support/FocusedKeys.h"
#include "tests/support/KeyQueue.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempDriveTree.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// The box's buttons from left to right.
QList<QAbstractButton*> ButtonsLeftToRight(QMessageBox* box)
{
    QList<QAbstractButton*> buttons = box->buttons();
    // The order of buttons() is not relied on; sorting by x gives the on-screen order that
    // BoxCase::buttons lists.
    std::sort(buttons.begin(), buttons.end(),
              [](QAbstractButton* a, QAbstractButton* b) { return a->x() < b->x(); });
    return buttons;
}

// One message box case: the flags passed to MsgBox, the title passed and the title shown, the
// expected icon, buttons and default, the key or button to press, and the expected answer.
struct BoxCase {
    const char* name;
    QString prompt;
    // As the rows show, the low values pick the buttons, 16, 32, 48 and 64 pick the icon, and 256
    // makes the second button the default.
    int flags;
    QString title;
    // Rows that pass an empty title all expect the same fixed default title.
    QString shownTitle;
    QMessageBox::Icon icon;
    QStringList buttons;  // object names, left to right
    QString defaultButton;
    QString press;  // object name, or "Escape"
    // The answers in the rows are 1 for OK, 2 for Cancel, 4 for Retry, 5 for Ignore, 6 for Yes and
    // 7 for No. Escape gives Cancel where the box has it, otherwise No, and OK on a box with OK
    // alone.
    int answer;
};

void PrintTo(const BoxCase& c, std::ostream* os)
{
    *os << c.name;
}

class MsgBoxShown : public ::testing::TestWithParam<BoxCase> {
protected:
    // The application's look is applied once per suite, before any box is shown.
    static void SetUpTestSuite() { ApplyApplicationLook(*qApp); }
};

TEST_P(MsgBoxShown, showsTheFlagsAndGivesTheAnswerOfThePressedButton)
{
    const BoxCase& c = GetParam();
    TempDriveTree tree;
    QtUserInterface ui(tree.files);
    bool seen = false;
    AnswerWhenShown<QMessageBox>(QStringLiteral("MsgBox"), [&](QMessageBox* box) {
        seen = true;
        SaveScreenshot(box, QStringLiteral("msgbox_") + QString::fromLatin1(c.name));
        ASSERT_TRUE(box->windowHandle());
        EXPECT_EQ(box->windowHandle()->title(), c.shownTitle);
        EXPECT_EQ(box->icon(), c.icon);
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        // Each "\n\r" pair in the prompt becomes a single newline. The rest, including <b> tags,
        // is shown as plain text.
        EXPECT_EQ(box->text(), QString(c.prompt).replace(QStringLiteral("\n\r"), QStringLiteral("\n")));
        EXPECT_TRUE(box->isModal());
        QStringList names;
        for (QAbstractButton* b : ButtonsLeftToRight(box))
            names.append(b->objectName());
        EXPECT_EQ(names, c.buttons);
        ASSERT_TRUE(box->defaultButton());
        EXPECT_EQ(box->defaultButton()->objectName(), c.defaultButton);
        // Escape is sent as a key event, not a button click, so the box's own escape rule decides
        // the answer.
        if (c.press == QStringLiteral("Escape")) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QApplication::sendEvent(box, &escape);
        } else {
            auto* button = box->findChild<QPushButton*>(c.press);
            ASSERT_TRUE(button);
            button->click();
        }
    });
    // MsgBox blocks until the handler has closed the box; seen proves the handler ran at all.
    EXPECT_EQ(ui.MsgBox(c.prompt, c.flags, c.title), c.answer);
    EXPECT_TRUE(seen);
}

// stop_yes_no passes 276, which is 256 | 16 | 4. It therefore shows the stop icon and Yes and No,
// with No as the default.
INSTANTIATE_TEST_SUITE_P(
    Flags, MsgBoxShown,
    ::testing::Values(
        BoxCase{"exclamation_ok", QStringLiteral(" Another Tolvex application detected !!! "), 48,
                QStringLiteral("Error"), QStringLiteral("Error"), QMessageBox::Warning, {"MsgBoxOK"},
                "MsgBoxOK", "MsgBoxOK", 1},
        BoxCase{"plain_escape", QStringLiteral("<b>no rich text</b>"), 0, QString(), QStringLiteral("Tolvex"),
                QMessageBox::NoIcon, {"MsgBoxOK"}, "MsgBoxOK", "Escape", 1},
        BoxCase{"stop_yes_no", QStringLiteral("Quit Tolvex ?\n\rAn engine still runs.  "), 276,
                QStringLiteral("Exit [*]"), QStringLiteral("Exit [*]"), QMessageBox::Critical,
                {"MsgBoxYes", "MsgBoxNo"}, "MsgBoxNo", "MsgBoxYes", 6},
        BoxCase{"yes_no_escape", QStringLiteral("Show the log ?"), 4 | 32, QString(), QStringLiteral("Tolvex"),
                QMessageBox::Question, {"MsgBoxYes", "MsgBoxNo"}, "MsgBoxYes", "Escape", 7},
        BoxCase{"yes_no_cancel", QStringLiteral("Save ?"), 3 | 256, QString(), QStringLiteral("Tolvex"),
                QMessageBox::NoIcon, {"MsgBoxYes", "MsgBoxNo", "MsgBoxCancel"}, "MsgBoxNo", "Escape", 2},
        BoxCase{"abort_retry_ignore", QStringLiteral("Disk not ready"), 2 | 16, QString(),
                QStringLiteral("Tolvex"), QMessageBox::Critical, {"MsgBoxAbort", "MsgBoxRetry", "MsgBoxIgnore"},
                "MsgBoxAbort", "MsgBoxIgnore", 5},
        BoxCase{"ok_cancel", QStringLiteral("Go on ?"), 1 | 64, QString(), QStringLiteral("Tolvex"),
                QMessageBox::Information, {"MsgBoxOK", "MsgBoxCancel"}, "MsgBoxOK", "MsgBoxCancel", 2},
        BoxCase{"retry_cancel", QStringLiteral("File in use"), 5 | 256, QString(), QStringLiteral("Tolvex"),
                QMessageBox::NoIcon, {"MsgBoxRetry", "MsgBoxCancel"}, "MsgBoxCancel", "MsgBoxRetry", 4}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

TEST(MsgBoxShown, escapeDoesNothingWithoutCancelOrNo)
{
    TempDriveTree tree;
    QtUserInterface ui(tree.files);
    // With Abort, Retry and Ignore there is neither Cancel nor No. Both Escape and close() are
    // therefore ignored, and the box stays up until Retry is clicked.
    AnswerWhenShown<QMessageBox>(QStringLiteral("MsgBox"), [](QMessageBox* box) {
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(box, &escape);
        box->close();
        // The event loop runs once here so that a close could take effect before visibility is
        // checked.
        QApplication::processEvents();
        EXPECT_TRUE(box->isVisible());
        box->findChild<QPushButton*>(QStringLiteral("MsgBoxRetry"))->click();
    });
    EXPECT_EQ(ui.MsgBox(QStringLiteral("x"), Mb::AbortRetryIgnore), Mb::AnsRetry);
}

// A held key on a button whose click opens a question clicks once and answers nothing: the
// question is up once the key is released, and a plain press of the key then answers it. Return
// and Enter click at the press, Space at its release.
TEST(MsgBoxShown, heldKeyOnAButtonOpensItsQuestionOnceAndAnswersNothing)
{
    // For each key that clicks a focused button, a fresh window, button and interface are built.
    // kClickKeys also says whether that key clicks at release.
    for (const ClickKey& c : kClickKeys) {
        TempDriveTree tree;
        QtUserInterface ui(tree.files);
        QWidget window;
        SSCommand exit(&window);
        window.show();
        int clicks = 0;
        int answer = 0;
        bool clickedAfterHold = false;
        bool upAfterHold = false;
        // The click handler records whether the hold was already fully delivered at the click,
        // which tells a press click from a release click. It then opens a Yes/No question with No
        // as the default.
        QObject::connect(&exit, &SSCommand::clicked, [&] {
            ++clicks;
            clickedAfterHold = QueuedKeysDelivered();
            AnswerWhenShown<QMessageBox>(QStringLiteral("MsgBox"), [&](QMessageBox* box) {
                // The handler waits until the hold's release has been delivered. Only if the box
                // is still up then does it queue one plain click of the same key, which presses
                // the default No.
                upAfterHold = QTest::qWaitFor(QueuedKeysDelivered, 5000) && box->isVisible();
                if (upAfterHold)
                    QueueKeyClick(c.key, c.modifiers);
            });
            answer = ui.MsgBox(QStringLiteral("Exit Tolvex ?"), Mb::YesNo | Mb::DefaultButton2);
        });
        FocusInActiveWindow(&exit);
        // The key is pressed on the focused button, repeated while held, then released.
        QueueKeyHold(c.key, c.modifiers, 6);
        // The test waits up to 10 seconds for an answer and for every queued key to be delivered.
        EXPECT_TRUE(QTest::qWaitFor([&] { return answer != 0 && QueuedKeysDelivered(); }, 10000)) << c.name;
        EXPECT_EQ(clicks, 1) << c.name;
        EXPECT_EQ(clickedAfterHold, c.clicksAtRelease) << c.name;
        EXPECT_TRUE(upAfterHold) << c.name << ": the question was answered while the key was held";
        // The plain key after the hold presses the default button, so the answer is No.
        EXPECT_EQ(answer, Mb::AnsNo) << c.name;
    }
}

TEST(MousePointer, hourglassDoesNotStackAndDefaultClearsEveryOverride)
{
    TempDriveTree tree;
    QtUserInterface ui(tree.files);
    ui.SetMousePointer(Pointer::Hourglass);
    ui.SetMousePointer(Pointer::Hourglass);
    // Two Hourglass calls push only one override, since a single restoreOverrideCursor leaves
    // none.
    ASSERT_TRUE(QGuiApplication::overrideCursor());
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    QGuiApplication::restoreOverrideCursor();
    EXPECT_FALSE(QGuiApplication::overrideCursor());

    ui.SetMousePointer(Pointer::Hourglass);
    QGuiApplication::setOverrideCursor(Qt::CrossCursor);
    // Default also removes an override that was set outside ui, so it clears every override, not
    // only its own.
    ui.SetMousePointer(Pointer::Default);
    EXPECT_FALSE(QGuiApplication::overrideCursor());
    ui.SetMousePointer(Pointer::Hourglass);
    EXPECT_TRUE(QGuiApplication::overrideCursor());
    ui.SetMousePointer(Pointer::Default);
    EXPECT_FALSE(QGuiApplication::overrideCursor());
}

TEST(MousePointer, boxesAndDialogsShowTheArrowOverTheHourglass)
{
    TempDriveTree tree;
    QtUserInterface ui(tree.files);
    // While a box or dialog is up, the arrow is shown over the hourglass. After they close, the
    // wait cursor is back until Default.
    ui.SetMousePointer(Pointer::Hourglass);
    Qt::CursorShape inBox = Qt::BlankCursor, inDialog = Qt::BlankCursor;
    AnswerWhenShown<QMessageBox>(QStringLiteral("MsgBox"), [&](QMessageBox* box) {
        inBox = QGuiApplication::overrideCursor()->shape();
        box->findChild<QPushButton*>(QStringLiteral("MsgBoxOK"))->click();
    });
    ui.MsgBox(QStringLiteral("x"));
    AnswerWhenShown<QFileDialog>(QStringLiteral("CommonDialog"), [&](QFileDialog* dialog) {
        inDialog = QGuiApplication::overrideCursor()->shape();
        dialog->reject();
    });
    // An empty OpenFileRequest with no owner still shows the dialog.
    ui.ShowOpen(OpenFileRequest{}, nullptr);
    EXPECT_EQ(inBox, Qt::ArrowCursor);
    EXPECT_EQ(inDialog, Qt::ArrowCursor);
    ASSERT_TRUE(QGuiApplication::overrideCursor());
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    ui.SetMousePointer(Pointer::Default);
    EXPECT_FALSE(QGuiApplication::overrideCursor());
}

// A drive tree with sequence files on C: and D:, and the dialog's request of the main window.
class ShowOpenDialog : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ApplyApplicationLook(*qApp); }
    void SetUp() override
    {
        // The mixed-case extension and the name without an extension exercise the filter and
        // default-extension rules. Starting in C:\TOLVEX lets the tests tell whether a choice
        // moves the current directory.
        tree.write(QStringLiteral("c/DATA/alpha.seq"), "ACGT1\r\n");
        tree.write(QStringLiteral("c/DATA/BETA.SEQ"), "ACGT1\r\n");
        tree.write(QStringLiteral("c/DATA/notes.txt"), "x\r\n");
        tree.write(QStringLiteral("c/DATA/plain"), "x\r\n");
        tree.write(QStringLiteral("d/WORK/gamma.seq"), "ACGT1\r\n");
        tree.mkdir(QStringLiteral("c/TOLVEX"));
        tree.files.ChangeDirectory(QStringLiteral("C:\\TOLVEX"));
        request.initDir = QStringLiteral("C:\\DATA");
    }

    // Types name into the dialog's file name field and accepts it.
    static void Choose(QFileDialog* dialog, const QString& name)
    {
        // fileNameEdit, buttonBox, listView and fileTypeCombo are found among the widgets of the
        // non-native dialog.
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(edit);
        edit->setText(name);
        auto* row = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        ASSERT_TRUE(row && row->button(QDialogButtonBox::Open));
        // Clicking Open goes through the dialog's own accept handling instead of setting a result
        // directly.
        row->button(QDialogButtonBox::Open)->click();
    }

    // The names the dialog's list shows, once its folder has been read (at least atLeast names,
    // or what it shows after 5 seconds).
    static QStringList ListedNames(QFileDialog* dialog, int atLeast)
    {
        auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
        QStringList names;
        if (!view)
            return names;
        QElapsedTimer clock;
        clock.start();
        // The model fills in the background, so events are pumped in 20 ms slices until at least
        // atLeast rows or 5 seconds. The names are read again each round because the row count
        // grows.
        while (clock.elapsed() < 5000) {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            const QModelIndex root = view->rootIndex();
            names.clear();
            for (int row = 0; row < view->model()->rowCount(root); ++row)
                names.append(view->model()->index(row, 0, root).data().toString());
            if (names.size() >= atLeast)
                break;
        }
        // The names are sorted without regard to case, so the expected lists do not depend on the
        // model's order.
        names.sort(Qt::CaseInsensitive);
        return names;
    }

    TempDriveTree tree;
    QtUserInterface ui{tree.files};
    // The filter is a |-separated list of description and pattern pairs; the first pair is the one
    // selected at the start.
    OpenFileRequest request{QStringLiteral("Sequencefile (*.seq)|*.seq|All Files (*.*)|*.*|"),
                            QStringLiteral("*.seq"), QStringLiteral(".seq"), QString()};
};

TEST_F(ShowOpenDialog, opensInInitDirWithTheFirstFilterAndReturnsTheTypedFileWithDefaultExt)
{
    QWidget owner;
    AnswerWhenShown<QFileDialog>(QStringLiteral("CommonDialog"), [&](QFileDialog* dialog) {
        EXPECT_EQ(dialog->parentWidget(), &owner);
        EXPECT_TRUE(dialog->isModal());
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptOpen);
        EXPECT_EQ(dialog->fileMode(), QFileDialog::AnyFile);
        EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
        // Directories are compared as canonical paths, so symbolic links in the temporary path
        // don't differ.
        EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(tree.host(QStringLiteral("c/DATA"))).canonicalPath());
        auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
        ASSERT_TRUE(types);
        EXPECT_EQ(types->currentText(), QStringLiteral("Sequencefile (*.seq)"));
        EXPECT_EQ(types->itemText(1), QStringLiteral("All Files (*.*)"));
        EXPECT_EQ(dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text(), QString());
        // *.seq matches BETA.SEQ as well, so the extension matches without regard to case.
        EXPECT_EQ(ListedNames(dialog, 2), (QStringList{"alpha.seq", "BETA.SEQ"}));
        SaveScreenshot(dialog, QStringLiteral("CommonDialog"));
        dialog->selectNameFilter(dialog->nameFilters().at(1));
        // All Files (*.*) also lists plain, which has no dot at all.
        EXPECT_EQ(ListedNames(dialog, 4), (QStringList{"alpha.seq", "BETA.SEQ", "notes.txt", "plain"}));
        // No file named alpha exists, so the default extension is added and the result is
        // alpha.seq.
        Choose(dialog, QStringLiteral("alpha"));
    });
    const OpenFileResult result = ui.ShowOpen(request, &owner);
    EXPECT_TRUE(result.chosen);
    EXPECT_EQ(result.fileName, QStringLiteral("C:\\DATA\\alpha.seq"));
    EXPECT_EQ(result.fileTitle, QStringLiteral("alpha.seq"));
    // Choosing a file makes its folder the current directory.
    EXPECT_EQ(tree.files.CurrentDirectory(), QStringLiteral("C:\\DATA"));
}

// Return held on the button that opens the dialog: its repeats in the name field choose nothing,
// a plain Return after its release chooses.
TEST_F(ShowOpenDialog, heldReturnInTheNameFieldChoosesNothingAPlainOneChooses)
{
    QWidget window;
    SSCommand select(&window);
    window.show();
    bool stayed = false;
    OpenFileResult result;
    // The Return press on select opens the dialog. The three repeats and the release then land in
    // the name field, and the dialog must still be up afterwards. A plain Return then chooses
    // alpha.
    QObject::connect(&select, &SSCommand::clicked, [&] {
        AnswerWhenShown<QFileDialog>(QStringLiteral("CommonDialog"), [&](QFileDialog* dialog) {
            auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(edit);
            edit->setText(QStringLiteral("alpha"));
            FocusInActiveWindow(edit);
            QueueKeyRepeats(Qt::Key_Return, Qt::NoModifier, 3);
            QueueKeyRelease(Qt::Key_Return, Qt::NoModifier);
            stayed = QTest::qWaitFor(QueuedKeysDelivered, 5000) && dialog->isVisible();
            if (stayed)
                QueueKeyClick(Qt::Key_Return, Qt::NoModifier);
            else if (dialog->isVisible())
                dialog->reject();
        });
        result = ui.ShowOpen(request, nullptr);
    });
    FocusInActiveWindow(&select);
    QueueKeyPress(Qt::Key_Return, Qt::NoModifier);
    // The test ends once every key is delivered and no modal widget is left.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QueuedKeysDelivered() && !QApplication::activeModalWidget(); }, 10000));
    EXPECT_TRUE(stayed);
    EXPECT_TRUE(result.chosen);
    EXPECT_EQ(result.fileName, QStringLiteral("C:\\DATA\\alpha.seq"));
}

TEST_F(ShowOpenDialog, choiceOnAnotherDriveMakesItTheCurrentDrive)
{
    // A choice on D: makes D:\WORK the current directory, not just a folder on another drive.
    request.initDir = QStringLiteral("D:\\WORK");
    AnswerWhenShown<QFileDialog>(QStringLiteral("CommonDialog"),
                                 [](QFileDialog* dialog) { Choose(dialog, QStringLiteral("gamma.seq")); });
    const OpenFileResult result = ui.ShowOpen(request, nullptr);
    EXPECT_TRUE(result.chosen);
    EXPECT_EQ(result.fileName, QStringLiteral("D:\\WORK\\gamma.seq"));
    EXPECT_EQ(result.fileTitle, QStringLiteral("gamma.seq"));
    EXPECT_EQ(tree.files.CurrentDirectory(), QStringLiteral("D:\\WORK"));
}

TEST_F(ShowOpenDialog, existingFileWithoutExtensionAndNewNameAreTakenAsTyped)
{
    // An existing file without an extension is taken as typed, a new name gets .seq, and a name
    // with another extension keeps it.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("plain"), QStringLiteral("C:\\DATA\\plain")},
        {QStringLiteral("new"), QStringLiteral("C:\\DATA\\new.seq")},
        {QStringLiteral("notes.txt"), QStringLiteral("C:\\DATA\\notes.txt")},
    };
    for (const auto& [typed, path] : cases) {
        AnswerWhenShown<QFileDialog>(QStringLiteral("CommonDialog"),
                                     [&](QFileDialog* dialog) { Choose(dialog, typed); });
        const OpenFileResult result = ui.ShowOpen(request, nullptr);
        EXPECT_TRUE(result.chosen) << qPrintable(typed);
        EXPECT_EQ(result.fileName, path);
    }
}

TEST_F(ShowOpenDialog, typedPatternListsMatchingNamesInsteadOfChoosing)
{
    // A pattern in fileName starts the dialog filtered by it without regard to case, so *.TXT
    // lists notes.txt.
    request.fileName = QStringLiteral("*.TXT");
    AnswerWhenShown<QFileDialog>(QStringLiteral("CommonDialog"), [&](QFileDialog* dialog) {
        EXPECT_EQ(ListedNames(dialog, 1), QStringList{"notes.txt"});
        // A typed list of patterns separated by ';' filters the list and leaves the dialog open
        // instead of choosing.
        Choose(dialog, QStringLiteral("*.seq;plain"));
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(ListedNames(dialog, 3), (QStringList{"alpha.seq", "BETA.SEQ", "plain"}));
        Choose(dialog, QStringLiteral("BETA.SEQ"));
    });
    const OpenFileResult result = ui.ShowOpen(request, nullptr);
    EXPECT_TRUE(result.chosen);
    EXPECT_EQ(result.fileName, QStringLiteral("C:\\DATA\\BETA.SEQ"));
}

TEST_F(ShowOpenDialog, cancelChangesNothing)
{
    // A cancel leaves chosen false, fileName empty and the current directory unchanged.
    tree.files.ChangeDirectory(QStringLiteral("C:\\TOLVEX"));
    AnswerWhenShown<QFileDialog>(QStringLiteral("CommonDialog"), [](QFileDialog* dialog) { dialog->reject(); });
    const OpenFileResult result = ui.ShowOpen(request, nullptr);
    EXPECT_FALSE(result.chosen);
    EXPECT_EQ(result.fileName, QString());
    EXPECT_EQ(tree.files.CurrentDirectory(), QStringLiteral("C:\\TOLVEX"));
}

TEST_F(ShowOpenDialog, ownerClosedWhileOpenIsACancel)
{
    auto* owner = new QWidget;
    owner->show();
    // Deleting the owner while the dialog is up must end ShowOpen as a cancel and leave the
    // current directory as it was.
    AnswerWhenShown<QFileDialog>(QStringLiteral("CommonDialog"), [&](QFileDialog*) { delete owner; });
    EXPECT_FALSE(ui.ShowOpen(request, owner).chosen);
    EXPECT_EQ(tree.files.CurrentDirectory(), QStringLiteral("C:\\TOLVEX"));
}

TEST_F(ShowOpenDialog, missingInitDirOpensInTheCurrentDirectory)
{
    // A missing initDir falls back to the current directory, C:\TOLVEX.
    request.initDir = QStringLiteral("C:\\NOWHERE");
    AnswerWhenShown<QFileDialog>(QStringLiteral("CommonDialog"), [&](QFileDialog* dialog) {
        EXPECT_EQ(QDir(dialog->directory()).canonicalPath(), QDir(tree.host(QStringLiteral("c/TOLVEX"))).canonicalPath());
        dialog->reject();
    });
    EXPECT_FALSE(ui.ShowOpen(request, nullptr).chosen);
}

}  // namespace
