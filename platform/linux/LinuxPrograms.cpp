/*
 * Runs programs as host processes and tracks the tasks it starts, so that FindWindow, AppActivate
 * and SendKeys can reach them later. Shell and Start both go through StartProgram. StartProgram
 * picks a host command for a system program, or else maps a drive path to an executable. Launch
 * then gives the process a fresh console id, starts it and records it by pid. FindWindow and
 * AppActivate look processes up in the host process table by their console settings and keep a
 * process handle, so a process that later takes the same pid is not taken for the task. The
 * console id that AppActivate sets is what SendKeys signals.
 */
#include "LinuxPrograms.h"

#include "CommandLine.h"
#include "LinuxFiles.h"
#include "ProcessStart.h"
#include "ProcessTable.h"
#include "platform/AppError.h"
#include "platform/SystemInfo.h"

#include <QFileInfo>
#include <QUuid>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

LinuxPrograms::LinuxPrograms(LinuxFiles& files, SystemInfo& system)
    : files_(files)
    , system_(system)
{
}

qint64 LinuxPrograms::Shell(const QString& commandLine, int /*windowStyle*/)
{
    // A system program gets the rest of the line as one argument, a file name that may contain
    // blanks; any other program gets the split arguments.
    const SplitCommand split = SplitCommandLine(commandLine);
    if (SystemSetting(split.program))
        return StartProgram(split.program, split.rest.isEmpty() ? QStringList() : QStringList{split.rest}, true);
    return StartProgram(split.program, split.arguments, false);
}

qint64 LinuxPrograms::Start(const QString& program, const QStringList& arguments, int /*windowStyle*/)
{
    return StartProgram(program, arguments, false);
}

qint64 LinuxPrograms::StartProgram(const QString& program, const QStringList& arguments, bool restIsFileName)
{
    // The program as written becomes the child's console setting and, through ConsoleTitle, the
    // title FindWindow matches.
    HostStart start;
    start.console = program;
    start.workingDirectory = files_.CurrentHostDirectory();
    const QStringList command = SystemCommand(program);
    // A system program is looked up in PATH, and the words of its host command lead argv, the
    // first one serving as argv[0].
    if (!command.isEmpty()) {
        start.executable = command.front();
        start.searchPath = true;
        start.argv = command;
        for (const QString& argument : arguments)
            start.argv << (restIsFileName ? HostPathOr(argument) : argument);
        return Launch(std::move(start), true);
    }
    // A bare name with no backslash, slash or colon is refused: ordinary programs are never
    // searched for in PATH.
    if (!HasFolder(program))
        RaiseError(Err::FileNotFound, QStringLiteral("no such program: ") + program);
    // Any error HostPath raises, such as a drive without a folder, is reported as file not found
    // with the same detail.
    try {
        start.executable = files_.HostPath(program);
    } catch (const AppError& error) {
        RaiseError(Err::FileNotFound, error.detail());
    }
    // The target must be a regular file with execute permission; a folder or a data file is
    // refused before any spawn.
    const QFileInfo info(start.executable);
    if (!info.isFile() || !info.isExecutable())
        RaiseError(Err::FileNotFound, QStringLiteral("not an executable file: ") + start.executable);
    // argv[0] is the program as written, not its host path.
    start.argv = QStringList{program} + arguments;
    return Launch(std::move(start), false);
}

qint64 LinuxPrograms::Launch(HostStart start, bool systemProgram)
{
    // Each launch gets a new random console id; every descendant that inherits the environment
    // shares it, which is how CanActivate and SendKeys find the whole console.
    start.consoleId = QUuid::createUuid().toString(QUuid::WithoutBraces);
    // The drive root becomes the desktop, so FindWindow sees only processes started over the same
    // drive tree.
    start.desktop = files_.DrivesRoot();
    const StartedProcess started = StartHostProcess(start);
    // StartHostProcess sets errno to the spawn error when it returns pid -1, so strerror names
    // that failure.
    if (started.pid < 0)
        RaiseError(Err::FileNotFound, start.executable + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(errno)));
    // Handles of ended children are released before the new record is added; a pid seen again
    // replaces its old record.
    DropEndedHandles();
    startedTasks_.insert(started.pid, StartedTask{start.consoleId, systemProgram, started.handle});
    return started.pid;
}

// The records stay: a task whose process is gone may still be activated through its console.
void LinuxPrograms::DropEndedHandles()
{
    // Only the handle is dropped; the console id and system flag stay for AppActivate.
    for (StartedTask& task : startedTasks_) {
        if (task.process && !task.process.StillThere())
            task.process = ProcessHandle();
    }
}

QString LinuxPrograms::HostPathOr(const QString& text)
{
    try {
        const QString host = files_.HostPath(text);
        // An empty host path also falls back to the text as written.
        return host.isEmpty() ? text : host;
    } catch (const AppError&) {
        return text;
    }
}

const char* LinuxPrograms::SystemSetting(const QString& program)
{
    // An exact case-insensitive match: "NOTEPAD" is a system program, "notepad.exe" is not.
    if (program.compare(QLatin1String("notepad"), Qt::CaseInsensitive) == 0)
        return "TOLVEX_NOTEPAD";
    if (program.compare(QLatin1String("Write.exe"), Qt::CaseInsensitive) == 0)
        return "TOLVEX_WORDPAD";
    return nullptr;
}

QStringList LinuxPrograms::SystemCommand(const QString& program)
{
    const char* setting = SystemSetting(program);
    if (!setting)
        return {};
    const QStringList command = SplitHostCommand(qEnvironmentVariable(setting));
    // When the setting is unset or blank, xdg-open is the default.
    return command.isEmpty() ? QStringList{QStringLiteral("xdg-open")} : command;
}

bool LinuxPrograms::HasFolder(const QString& program)
{
    // Any backslash, slash or colon counts, so "C:prog" and "./prog" both name a folder.
    return program.contains(QLatin1Char('\\')) || program.contains(QLatin1Char('/')) || program.contains(QLatin1Char(':'));
}

QString LinuxPrograms::ConsoleTitle(const QString& console, bool platformBit0)
{
    // With platform bit 0 the title is the program exactly as written.
    if (platformBit0)
        return console;
    qsizetype start = 0;
    // The last of the three separators wins; with none, lastIndexOf gives -1, so start is 0.
    // Example: "C:\APPS\calc.exe" gives "calc.exe", then "calc", then "CALC"; "a.b.exe" keeps
    // "a.b".
    for (const QChar separator : {QLatin1Char('\\'), QLatin1Char('/'), QLatin1Char(':')})
        start = std::max(start, console.lastIndexOf(separator) + 1);
    QString name = console.mid(start);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot >= 0)
        name.truncate(dot);
    return name.toUpper();
}

qint64 LinuxPrograms::FindWindow(const QString& title)
{
    // The flags are read on each call, so a change of the setting applies to the next search.
    const bool bit0 = (system_.GetWinPlatform() & 1) != 0;
    // Reset first, so a failed search leaves no old handle for AppActivate to use.
    foundWindow_ = ProcessHandle();
    // Windows show on the desktop of one drive tree: programs started on another tree (another
    // machine, as far as the program can tell) are not seen.
    for (const ProcessTable::ConsoleProcess& process : ProcessTable::ConsoleProcesses()) {
        // Titles compare case-insensitively, and the first matching process in /proc order wins.
        if (process.desktop == files_.DrivesRoot()
            && ConsoleTitle(process.console, bit0).compare(title, Qt::CaseInsensitive) == 0) {
            foundWindow_ = process.handle;
            return process.pid;
        }
    }
    return 0;
}

void LinuxPrograms::AppActivate(qint64 task)
{
    const auto started = startedTasks_.constFind(task);
    const bool startedHere = started != startedTasks_.constEnd();
    std::optional<ProcessTable::ConsoleProcess> process;
    // Through a kept handle, a process that later took the same pid is not reached; only an
    // unknown task is opened by bare pid.
    if (foundWindow_ && foundWindow_.pid() == task)
        process = ProcessTable::ConsoleOf(foundWindow_);
    else if (startedHere)
        process = ProcessTable::ConsoleOf(started->process);
    else
        process = ProcessTable::ConsoleOf(task);
    // A live process becomes the active task, and its console id (empty when it has none) becomes
    // the target of SendKeys.
    if (process) {
        activeTask_ = process->handle;
        activeConsoleId_ = process->consoleId;
        return;
    }
    // The task's own process is gone, but its console may live on in descendants, or it was a
    // system launcher; with no active process, SendKeys targets the console alone.
    if (startedHere && CanActivate(*started)) {
        activeTask_ = ProcessHandle();
        activeConsoleId_ = started->consoleId;
        return;
    }
    RaiseError(Err::InvalidCall, QStringLiteral("no such task: ") + QString::number(task));
}

bool LinuxPrograms::CanActivate(const StartedTask& started)
{
    // A system program's task always counts, even when its console is empty.
    if (started.systemProgram)
        return true;
    const QList<ProcessTable::ConsoleProcess> processes = ProcessTable::ConsoleProcesses();
    return std::any_of(processes.cbegin(), processes.cend(),
                       [&](const ProcessTable::ConsoleProcess& process) { return process.consoleId == started.consoleId; });
}

void LinuxPrograms::SendKeys(const QString& keys)
{
    // Only "^c", in any case, is acted on; any other key string returns without effect.
    if (keys.compare(QLatin1String("^c"), Qt::CaseInsensitive) != 0)
        return;
    if (activeConsoleId_.isEmpty()) {
        // An empty handle reaches nothing: Signal fails with ESRCH and no signal is sent.
        activeTask_.Signal(SIGINT);
        return;
    }
    // Each process sharing the console id at this moment is signalled through its own handle.
    for (const ProcessTable::ConsoleProcess& process : ProcessTable::ConsoleProcesses()) {
        if (process.consoleId == activeConsoleId_)
            process.handle.Signal(SIGINT);
    }
}
