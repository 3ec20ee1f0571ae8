#pragma once

#include "ProcessHandle.h"
#include "platform/Programs.h"

#include <QMap>

class LinuxFiles;
class SystemInfo;
struct HostStart;

// Programs as host processes. Each program started here gets a console of its own: its
// environment names the program as written (TOLVEX_CONSOLE) and a console id (TOLVEX_CONSOLE_ID)
// that every process inheriting it shares; the console's window lives while any of them does.
class LinuxPrograms : public Programs {
public:
    LinuxPrograms(LinuxFiles& files, SystemInfo& system);

    // System programs: "notepad" runs TOLVEX_NOTEPAD, "Write.exe" TOLVEX_WORDPAD (default
    // xdg-open, words split at blanks) with the rest of the command line as one host path.
    qint64 Shell(const QString& commandLine, int windowStyle) override;
    qint64 Start(const QString& program, const QStringList& arguments, int windowStyle) override;
    // Keeps the process found, so that activating its window later never reaches another
    // process that took its pid.
    qint64 FindWindow(const QString& title) override;
    // 5 unless the task lives, or it was started here and its console still has a live process or
    // it is a system program's: a launcher that may hand the file to a viewer and exit at once.
    // Such a task's console may be empty; activating it then brings nothing to the front. A task
    // that is the window last found, or that was started here, is that process: once it is gone,
    // the task is too, whatever process takes its pid.
    void AppActivate(qint64 task) override;
    // "^c": SIGINT to every live process of the active console; when the task activated has no
    // console, to that task alone. Other keys have no target.
    void SendKeys(const QString& keys) override;

    // The window title of a console: the program as written with platform bit 0, else its name
    // without folder and extension in capitals.
    static QString ConsoleTitle(const QString& console, bool platformBit0);

private:
    struct StartedTask {
        QString consoleId;
        bool systemProgram = false;  // started for "notepad" or "Write.exe"
        ProcessHandle process;       // the child; dropped once it is gone
    };

    // The setting that names a system program's host command; nullptr when program is none.
    static const char* SystemSetting(const QString& program);
    // The host command of a system program; empty when program is none.
    static QStringList SystemCommand(const QString& program);
    static bool HasFolder(const QString& program);
    qint64 StartProgram(const QString& program, const QStringList& arguments, bool restIsFileName);
    QString HostPathOr(const QString& text);
    qint64 Launch(HostStart start, bool systemProgram);
    void DropEndedHandles();

    // A system program's task, or one whose console still has a live process.
    static bool CanActivate(const StartedTask& started);

    LinuxFiles& files_;
    SystemInfo& system_;
    QMap<qint64, StartedTask> startedTasks_;  // the tasks started here
    ProcessHandle foundWindow_;               // the process FindWindow found last
    QString activeConsoleId_;
    ProcessHandle activeTask_;
};
