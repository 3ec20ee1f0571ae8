#pragma once

#include <QString>
#include <QStringList>

// Window styles of Shell.
namespace WindowStyle {
constexpr int Hidden = 0;
constexpr int NormalFocus = 1;
}  // namespace WindowStyle

// Starting programs and finding their windows. A task number is the started process's id.
class Programs {
public:
    virtual ~Programs() = default;

    // Shell(command line, style): splits the command line by the Windows rules and starts the
    // program without a shell. "notepad" and "Write.exe" are the system programs; they take the
    // rest of the line as one file name. 53 when the program cannot be found or started.
    virtual qint64 Shell(const QString& commandLine, int windowStyle) = 0;
    // Starts program (a Windows path, as it would stand at the head of a command line; it names
    // the console and so the window title) with an argument list that is never split again.
    virtual qint64 Start(const QString& program, const QStringList& arguments, int windowStyle) = 0;

    // FindWindowA(null, title): a live process whose console gives that title (case ignored),
    // as a window handle (its process id), or 0.
    virtual qint64 FindWindow(const QString& title) = 0;
    // AppActivate(task): 5 when the task does not live; makes its console the active one. A task
    // started for a system program stays valid after it ends (its command may hand the file over).
    virtual void AppActivate(qint64 task) = 0;
    // SendKeys: "^c" sends Ctrl+C to the active console; does not wait.
    virtual void SendKeys(const QString& keys) = 0;
};
