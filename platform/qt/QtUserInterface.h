#pragma once

#include "platform/UserInterface.h"

class Files;

// Message boxes, the file-open dialog and the mouse pointer on Qt Widgets.
class QtUserInterface : public UserInterface {
public:
    explicit QtUserInterface(Files& files);

    // A modal QMessageBox (object name "MsgBox") over the active window; its buttons are named
    // by ButtonObjectName (MessageBoxFlags.h).
    int MsgBox(const QString& prompt, int flags = Mb::OkOnly, const QString& title = QString()) override;
    // 11: the wait cursor (not stacked when it shows already); 0: no override cursor left.
    void SetMousePointer(int pointer) override;
    // A modal, non-native QFileDialog named "CommonDialog".
    OpenFileResult ShowOpen(const OpenFileRequest& request, QWidget* owner) override;

private:
    Files& files_;
};
