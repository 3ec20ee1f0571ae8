#include "ProcessTable.h"

#include <QByteArray>
#include <QByteArrayList>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <time.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ProcessTable {
namespace {

QByteArray ProcFile(qint64 pid, const char* name)
{
    return "/proc/" + QByteArray::number(pid) + '/' + name;
}

// A small /proc file whole; nullopt when it cannot be opened.
std::optional<QByteArray> OpenAndRead(qint64 pid, const char* name)
{
    const int fd = ::open(ProcFile(pid, name).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    QByteArray bytes;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        bytes.append(buffer, n);
    }
    ::close(fd);
    return bytes;
}

// A small /proc file whole; empty when it cannot be read.
QByteArray ReadProcFile(qint64 pid, const char* name)
{
    return OpenAndRead(pid, name).value_or(QByteArray());
}

bool IsUsers(qint64 pid)
{
    struct stat info {};
    return ::stat(ProcFile(pid, "").constData(), &info) == 0 && info.st_uid == ::getuid();
}

// The fields of /proc/<pid>/stat that follow the last ")" of the command name, the state letter
// first; empty when it cannot be read.
QByteArrayList StatFields(qint64 pid)
{
    const QByteArray stat = ReadProcFile(pid, "stat");
    const qsizetype close = stat.lastIndexOf(')');
    return close < 0 || close + 2 >= stat.size() ? QByteArrayList() : stat.mid(close + 2).split(' ');
}

char StateOf(const QByteArrayList& fields)
{
    return fields.isEmpty() || fields[0].isEmpty() ? '\0' : fields[0][0];
}

char StateOf(qint64 pid)
{
    return StateOf(StatFields(pid));
}

bool LiveState(char state)
{
    return state != '\0' && state != 'Z' && state != 'X' && state != 'x';
}

// While a process is inside exec its new memory has no environment yet: the env_start field
// (field 47 counted from the state letter as 0, field 50 of stat) is 0, and its environment reads
// empty. A kernel thread (flag PF_KTHREAD) never has one.
bool InsideExec(qint64 pid)
{
    constexpr unsigned long KernelThread = 0x00200000;
    const QByteArrayList fields = StatFields(pid);
    return LiveState(StateOf(fields)) && fields.size() > 47 && (fields[6].toULong() & KernelThread) == 0
           && fields[47].toULongLong() == 0;
}

ConsoleProcess ConsoleFromEnvironment(qint64 pid, const QByteArray& environ)
{
    ConsoleProcess process;
    process.pid = pid;
    for (const QByteArray& entry : environ.split('\0')) {
        if (entry.startsWith("TOLVEX_CONSOLE="))
            process.console = QString::fromLocal8Bit(entry.mid(15));
        else if (entry.startsWith("TOLVEX_CONSOLE_ID="))
            process.consoleId = QString::fromLocal8Bit(entry.mid(18));
        else if (entry.startsWith("TOLVEX_DESKTOP="))
            process.desktop = QString::fromLocal8Bit(entry.mid(15));
    }
    return process;
}

QList<qint64> AllPids()
{
    QList<qint64> pids;
    DIR* proc = ::opendir("/proc");
    if (!proc)
        return pids;
    while (const dirent* entry = ::readdir(proc)) {
        bool number = false;
        const qint64 pid = QByteArray(entry->d_name).toLongLong(&number);
        if (number && pid > 0)
            pids << pid;
    }
    ::closedir(proc);
    return pids;
}

}  // namespace

const EnvironmentReads& ProcReads()
{
    static const EnvironmentReads reads{[](qint64 pid) { return OpenAndRead(pid, "environ"); }, InsideExec};
    return reads;
}

QByteArray EnvironmentOf(qint64 pid, const EnvironmentReads& reads)
{
    std::optional<QByteArray> environ = reads.environ(pid);
    for (int attempt = 0; attempt < 100 && environ && environ->isEmpty() && reads.insideExec(pid); ++attempt) {
        const timespec pause{0, 1000 * 1000};
        ::nanosleep(&pause, nullptr);
        environ = reads.environ(pid);
    }
    return environ.value_or(QByteArray());
}

bool Lives(qint64 pid)
{
    return pid > 0 && IsUsers(pid) && LiveState(StateOf(pid));
}

std::optional<ConsoleProcess> ConsoleOf(qint64 pid)
{
    return ConsoleOf(ProcessHandle::Open(pid));
}

// A process keeps its pid until it is reaped: what is read of that pid after its handle opened,
// and before the handle's process is seen still there, is that process's.
std::optional<ConsoleProcess> ConsoleOf(const ProcessHandle& process)
{
    if (!process || !Lives(process.pid()))
        return std::nullopt;
    const QByteArray environ = EnvironmentOf(process.pid(), ProcReads());
    if (!process.StillThere())
        return std::nullopt;
    ConsoleProcess console = ConsoleFromEnvironment(process.pid(), environ);
    console.handle = process;
    return console;
}

QList<ConsoleProcess> ConsoleProcesses()
{
    return ConsoleProcesses(ProcReads());
}

QList<ConsoleProcess> ConsoleProcesses(const EnvironmentReads& reads)
{
    QList<ConsoleProcess> consoles;
    for (const qint64 pid : AllPids()) {
        // Only the user's processes get a handle; one without a console closes it at once.
        if (!IsUsers(pid))
            continue;
        const ProcessHandle handle = ProcessHandle::Open(pid);
        if (!handle)
            continue;
        const QByteArray environ = EnvironmentOf(pid, reads);
        // What was read after the handle opened is of its process while that is still there.
        if (!environ.contains("TOLVEX_CONSOLE=") || !LiveState(StateOf(pid)) || !IsUsers(pid) || !handle.StillThere())
            continue;
        ConsoleProcess process = ConsoleFromEnvironment(pid, environ);
        process.handle = handle;
        if (!process.console.isEmpty())
            consoles << process;
    }
    return consoles;
}

}  // namespace ProcessTable
