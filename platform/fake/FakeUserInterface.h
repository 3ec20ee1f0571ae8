#pragma once

#include "platform/UserInterface.h"

#include <QList>

#include <deque>
#include <functional>

class Files;

// Records every message box and file dialog and gives scripted answers.
class FakeUserInterface : public UserInterface {
public:
    struct Box {
        QString prompt;
        int flags;
        QString title;  // as shown: "Tolvex" when none was given
    };

    // Files to move the current directory with after a scripted choice (optional).
    explicit FakeUserInterface(Files* files = nullptr) : files_(files) {}

    int MsgBox(const QString& prompt, int flags, const QString& title) override;
    void SetMousePointer(int pointer) override;
    OpenFileResult ShowOpen(const OpenFileRequest& request, QWidget* owner) override;

    // Answers for the next boxes, in order; with none left a box gets its default button's answer.
    std::deque<int> answers;
    // Called when a box is shown, before it is answered (to look at the state behind it).
    std::function<void(const Box&)> onBox;
    QList<Box> boxes;

    // Scripted dialog outcomes: a Windows path to choose, or an empty text to cancel. With none
    // left the dialog is cancelled.
    std::deque<QString> choices;
    QList<OpenFileRequest> dialogs;

    QList<int> pointers;
    int pointer = Pointer::Default;

private:
    Files* files_;
};
