#pragma once

#include <QList>
#include <QString>

#include <optional>

// The user's processes as /proc shows them.
namespace ProcessTable {

// A live process that belongs to a console (TOLVEX_CONSOLE in its environment).
struct ConsoleProcess {
    qint64 pid = 0;
    QString console;    // TOLVEX_CONSOLE: the program as written
    QString consoleId;  // TOLVEX_CONSOLE_ID: the same for every process of one console
    QString desktop;    // TOLVEX_DESKTOP: the drive tree whose programs see its window
};

// True when the process exists, is the user's and is no zombie.
bool Lives(qint64 pid);
// Every live process of the user whose environment names a console, in the order of /proc.
QList<ConsoleProcess> ConsoleProcesses();
// The console of one live process; nullopt when it is not live or not readable. A process
// without a console gives empty texts.
std::optional<ConsoleProcess> ConsoleOf(qint64 pid);

}  // namespace ProcessTable
