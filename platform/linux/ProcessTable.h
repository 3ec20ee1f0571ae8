#pragma once

#include "ProcessHandle.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

// The user's processes as /proc shows them.
namespace ProcessTable {

// A live process that belongs to a console (TOLVEX_CONSOLE in its environment).
struct ConsoleProcess {
    qint64 pid = 0;
    QString console;    // TOLVEX_CONSOLE: the program as written
    QString consoleId;  // TOLVEX_CONSOLE_ID: the same for every process of one console
    QString desktop;    // TOLVEX_DESKTOP: the drive tree whose programs see its window
    // The process the texts were read from: opened before the reads, and still there after them.
    ProcessHandle handle;
};

// The reads that give a process's environment: its environ file (nullopt when it cannot be
// opened) and whether the process is inside exec. The table reads /proc; a test hands in its own.
struct EnvironmentReads {
    std::function<std::optional<QByteArray>(qint64 pid)> environ;
    std::function<bool(qint64 pid)> insideExec;
};
// The reads of /proc.
const EnvironmentReads& ProcReads();

// True when the process exists, is the user's and is no zombie.
bool Lives(qint64 pid);
// Every live process of the user whose environment names a console, in the order of /proc.
QList<ConsoleProcess> ConsoleProcesses();
// The same with the environments read through reads.
QList<ConsoleProcess> ConsoleProcesses(const EnvironmentReads& reads);
// The console of one live process; nullopt when it is not live. A process without a console,
// or whose environment cannot be read, gives empty texts.
std::optional<ConsoleProcess> ConsoleOf(qint64 pid);
// The same for the handle's process; nullopt too once it has been reaped, whoever has its pid.
std::optional<ConsoleProcess> ConsoleOf(const ProcessHandle& process);
// The environment of a process, read again for a moment while it opens but reads empty inside
// exec. One that cannot be opened (a process that is not dumpable, whose stat also shows
// env_start 0) is given up at once; so is one that reads empty outside exec.
QByteArray EnvironmentOf(qint64 pid, const EnvironmentReads& reads);

}  // namespace ProcessTable
