// Key sequences as the window system gives them, through the program's held-key rule, to a focused
// button, a button whose click opens a question, a text box in a window or in a dialog, and the file
// dialog's name field: a held key clicks once, at its release for Space, also when the keyboard goes
// to another program meanwhile; a key pressed in another program clicks nothing; and keys typed
// right after a click key go where they would go without the rule.
#include "platform/qt/ApplicationLook.h"
#include "platform/qt/Controls.h"
#include "platform/qt/QtUserInterface.h"
#include "tests/support/AnswerWhenShown.h"
#include "tests/support/FocusedKeys.h"
#include "tests/support/KeyQueue.h"
#include "tests/support/TempDriveTree.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Keys = std::function<void()>;

struct KeysCase {
    const char* name;
    // Shows the target, gives it the focus, queues keys and tells what the target showed.
    std::string (*target)(const Keys& keys);
    Keys keys;
    // What the target shows once every key has been handed on.
    std::string seen;
};

void PrintTo(const KeysCase& c, std::ostream* os)
{
    *os << c.name;
}

// Appends what happened, in order, each a few words.
void Note(std::string& seen, const std::string& what)
{
    seen += (seen.empty() ? "" : ", ") + what;
}

bool WaitDelivered()
{
    return QTest::qWaitFor(QueuedKeysDelivered, 5000);
}

// Gives focus the keyboard and hands it keys; notes when they did not all get through.
void Play(QWidget* focus, const Keys& keys, std::string& seen)
{
    FocusInActiveWindow(focus);
    keys();
    if (!WaitDelivered())
        Note(seen, "keys not delivered");
}

// Each click of a focused button, and whether it came with the last key.
std::string OnButton(const Keys& keys)
{
    QWidget window;
    SSCommand button(&window);
    window.show();
    std::string seen;
    QObject::connect(&button, &SSCommand::clicked,
                     [&] { Note(seen, QueuedKeysDelivered() ? "click with the last key" : "click"); });
    Play(&button, keys, seen);
    return seen;
}

// A button whose click asks "Exit Tolvex" (Yes first and default, as the main window asks): each
// question and its answer. A question still up after the last key is answered No by the test.
std::string OnQuestion(const Keys& keys)
{
    TempDriveTree tree;
    QtUserInterface ui(tree.files);
    QWidget window;
    SSCommand exit(&window);
    window.show();
    std::string seen;
    bool stillAsking = false;
    QObject::connect(&exit, &SSCommand::clicked, [&] {
        Note(seen, "asked");
        const int answer = ui.MsgBox(QStringLiteral("Do you really want to quit the program ?"), Mb::YesNo,
                                     QStringLiteral("Exit Tolvex"));
        if (std::exchange(stillAsking, false))
            Note(seen, "still asking after the keys");
        else
            Note(seen, answer == Mb::AnsYes ? "answered Yes" : answer == Mb::AnsNo ? "answered No" : "answered");
    });
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box && QueuedKeysDelivered()) {
            stillAsking = true;
            box->findChild<QPushButton*>(QStringLiteral("MsgBoxNo"))->click();
        }
    });
    watcher.start(10);
    Play(&exit, keys, seen);
    return seen;
}

std::string Quoted(const QString& text)
{
    return QStringLiteral("'%1'").arg(text).toStdString();
}

std::string InTextBox(const Keys& keys)
{
    QWidget window;
    TextBox box(&window);
    window.show();
    std::string seen;
    Play(&box, keys, seen);
    return seen.empty() ? Quoted(box.text()) : seen;
}

// Each click of the default button of a dialog whose text box has the focus; a click leaves the
// dialog open.
std::string InDialogTextBox(const Keys& keys)
{
    QDialog dialog;
    TextBox box(&dialog);
    QPushButton button(QStringLiteral("Note"), &dialog);
    button.setDefault(true);
    std::string seen;
    QObject::connect(&button, &QPushButton::clicked, [&] { Note(seen, "click"); });
    dialog.show();
    Play(&box, keys, seen);
    return seen;
}

// The name field's text once the keys are in, and whether the dialog was still open then.
std::string InFileName(const Keys& keys)
{
    TempDriveTree tree;
    tree.write(QStringLiteral("c/DATA/alpha.seq"), "ACGT1\r\n");
    QtUserInterface ui(tree.files);
    const OpenFileRequest request{QStringLiteral("Sequencefile (*.seq)|*.seq|All Files (*.*)|*.*|"), QString(),
                                  QStringLiteral(".seq"), QStringLiteral("C:\\DATA")};
    std::string seen = "the dialog closed";
    AnswerWhenShown<QFileDialog>(QStringLiteral("CommonDialog"), [&](QFileDialog* dialog) {
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(edit);
        FocusInActiveWindow(edit);
        keys();
        if (!WaitDelivered())
            seen = "keys not delivered";
        else if (dialog->isVisible())
            seen = Quoted(edit->text()) + ", still open";
        if (dialog->isVisible())
            dialog->reject();
    });
    ui.ShowOpen(request, nullptr);
    return seen;
}

Keys Held(Qt::Key key, int repeats = 5)
{
    return [=] { QueueKeyHold(key, Qt::NoModifier, repeats); };
}

// A key held while the keyboard goes to another program and comes back.
Keys HeldThroughAFocusChange(Qt::Key key)
{
    return [=] {
        QueueKeyPress(key, Qt::NoModifier);
        QueueKeyRepeats(key, Qt::NoModifier, 3);
        QueueKeyboardLost();
        QueueKeyboardRegained({key});
        QueueKeyRepeats(key, Qt::NoModifier, 3);
        QueueKeyRelease(key, Qt::NoModifier);
    };
}

// A key pressed while another program has the keyboard, and held while the program gets it.
Keys HeldFromAnotherProgram(Qt::Key key)
{
    return [=] {
        QueueKeyboardLost();
        QueueKeyboardRegained({key});
        QueueKeyRepeats(key, Qt::NoModifier, 5);
        QueueKeyRelease(key, Qt::NoModifier);
    };
}

// Keys typed one after the other, each pressed gapMs after the release of the one before.
Keys Typed(const std::vector<Qt::Key>& keys, int gapMs)
{
    return [=] {
        for (std::size_t i = 0; i < keys.size(); ++i)
            QueueKeyClick(keys[i], Qt::NoModifier, i == 0 ? 1000 : gapMs);
    };
}

class HeldKeys : public ::testing::TestWithParam<KeysCase> {
protected:
    static void SetUpTestSuite() { ApplyApplicationLook(*qApp); }
};

TEST_P(HeldKeys, reachTheFocusOnceEachAndKeysTypedAfterGoWhereTheyWouldWithoutTheRule)
{
    const KeysCase& c = GetParam();
    EXPECT_EQ(c.target(c.keys), c.seen);
}

const std::string kSixBlanks = "'      '";

INSTANTIATE_TEST_SUITE_P(
    Sequences, HeldKeys,
    ::testing::Values(
        KeysCase{"held Space on a button", OnButton, Held(Qt::Key_Space), "click with the last key"},
        KeysCase{"held Return on a button", OnButton, Held(Qt::Key_Return), "click"},
        KeysCase{"held Space as X sends it without detectable auto-repeat", OnButton,
                 [] { QueueKeyHoldInPairs(Qt::Key_Space, Qt::NoModifier, 5); }, "click with the last key"},
        KeysCase{"Space twice, 30 ms apart, on a button", OnButton, Typed({Qt::Key_Space, Qt::Key_Space}, 30),
                 "click, click with the last key"},
        KeysCase{"Return down when the keyboard goes to another program and released there, then Return 100 ms later",
                 OnButton,
                 [] {
                     QueueKeyPress(Qt::Key_Return, Qt::NoModifier);
                     QueueKeyboardLost();
                     QueueKeyboardRegained({});
                     QueueKeyClick(Qt::Key_Return, Qt::NoModifier, 100);
                 },
                 "click, click"},
        KeysCase{"Return pressed in another program, held on a button", OnButton, HeldFromAnotherProgram(Qt::Key_Return),
                 ""},
        KeysCase{"Space pressed in another program, held on a button", OnButton, HeldFromAnotherProgram(Qt::Key_Space),
                 ""},
        KeysCase{"Return whose release Qt drops for a blocked window, then Return 100 ms later", OnButton,
                 [] {
                     QueueKeyPress(Qt::Key_Return, Qt::NoModifier);
                     QueueKeyReleaseThatQtDrops(Qt::Key_Return, Qt::NoModifier);
                     QueueKeyClick(Qt::Key_Return, Qt::NoModifier, 100);
                 },
                 "click, click"},
        KeysCase{"held Space on a button that asks", OnQuestion, Held(Qt::Key_Space),
                 "asked, still asking after the keys"},
        KeysCase{"held Return on a button that asks", OnQuestion, Held(Qt::Key_Return),
                 "asked, still asking after the keys"},
        KeysCase{"held Return on a button that asks, while the keyboard goes to another program and comes back",
                 OnQuestion, HeldThroughAFocusChange(Qt::Key_Return), "asked, still asking after the keys"},
        KeysCase{"Return pressed in another program, held on a button that asks", OnQuestion,
                 HeldFromAnotherProgram(Qt::Key_Return), ""},
        KeysCase{"Space, then Return 20 ms later", OnQuestion, Typed({Qt::Key_Space, Qt::Key_Return}, 20),
                 "asked, answered Yes"},
        KeysCase{"Space twice, 30 ms apart", OnQuestion, Typed({Qt::Key_Space, Qt::Key_Space}, 30),
                 "asked, answered Yes"},
        KeysCase{"Space, then Escape 20 ms later", OnQuestion, Typed({Qt::Key_Space, Qt::Key_Escape}, 20),
                 "asked, answered No"},
        KeysCase{"held Space in a text box", InTextBox, Held(Qt::Key_Space), kSixBlanks},
        KeysCase{"held Space in a text box, without detectable auto-repeat", InTextBox,
                 [] { QueueKeyHoldInPairs(Qt::Key_Space, Qt::NoModifier, 5); }, kSixBlanks},
        KeysCase{"held Return in a dialog's text box", InDialogTextBox, Held(Qt::Key_Return), "click"},
        KeysCase{"held Space in the file dialog's name field", InFileName, Held(Qt::Key_Space),
                 kSixBlanks + ", still open"},
        KeysCase{"held Space in the file dialog's name field, without detectable auto-repeat", InFileName,
                 [] { QueueKeyHoldInPairs(Qt::Key_Space, Qt::NoModifier, 5); }, kSixBlanks + ", still open"}),
    [](const ::testing::TestParamInfo<KeysCase>& info) { return "case" + std::to_string(info.index); });

}  // namespace
