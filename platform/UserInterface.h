#pragma once

#include <QString>

class QWidget;

// Message box flags and answers, as Windows numbers them.
namespace Mb {
constexpr int OkOnly = 0;
constexpr int OkCancel = 1;
constexpr int AbortRetryIgnore = 2;
constexpr int YesNoCancel = 3;
constexpr int YesNo = 4;
constexpr int RetryCancel = 5;
constexpr int Critical = 16;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;
constexpr int DefaultButton2 = 256;

constexpr int ButtonsMask = 0x7;
constexpr int IconMask = 0x70;

constexpr int AnsOk = 1;
constexpr int AnsCancel = 2;
constexpr int AnsAbort = 3;
constexpr int AnsRetry = 4;
constexpr int AnsIgnore = 5;
constexpr int AnsYes = 6;
constexpr int AnsNo = 7;
}  // namespace Mb

// Mouse pointers.
namespace Pointer {
constexpr int Default = 0;
constexpr int Hourglass = 11;
}  // namespace Pointer

// What a file-open dialog is shown with.
struct OpenFileRequest {
    QString filter;      // "Sequencefile (*.seq)|*.seq|All Files (*.*)|*.*|"
    QString fileName;    // "*.seq"
    QString defaultExt;  // ".seq"
    QString initDir;     // a Windows path
};

// What it gives back. After a choice the chosen file's folder is the current directory and its
// drive the current drive.
struct OpenFileResult {
    bool chosen = false;
    QString fileName;   // full Windows path
    QString fileTitle;  // the name without its folder
};

class UserInterface {
public:
    virtual ~UserInterface() = default;

    // MsgBox(prompt, flags, title): modal; a box without title is titled "Tolvex". LF CR in the
    // prompt is one line break. Returns the answer (Mb::Ans*).
    virtual int MsgBox(const QString& prompt, int flags = Mb::OkOnly, const QString& title = QString()) = 0;
    // Screen.MousePointer.
    virtual void SetMousePointer(int pointer) = 0;
    // The common dialog's ShowOpen, modal over owner.
    virtual OpenFileResult ShowOpen(const OpenFileRequest& request, QWidget* owner) = 0;
};
