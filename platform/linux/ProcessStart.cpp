/*
 * Spawns a host process with posix_spawn or posix_spawnp. Prepare sets a new session, default
 * handling and an empty mask for all signals, /dev/null on descriptors 0 and 1, and an optional
 * working directory. Arguments and ChildEnvironment build the exec arrays; the environment is the
 * parent's minus three console settings, which are then added with their new values. After a
 * successful spawn the child's handle is opened, and a detached thread waits on the child.
 */
#include "ProcessStart.h"

#include "ProcessSignals.h"

#include <QByteArray>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

// NUL-terminated strings and the pointer array over them, as exec wants them.
class CStrings {
public:
    void add(QByteArray text) { texts_.push_back(std::move(text)); }
    char** pointers()
    {
        // The array is rebuilt on each call and points into texts_, so it is valid only while this
        // object lives unchanged.
        pointers_.clear();
        for (QByteArray& text : texts_)
            pointers_.push_back(text.data());
        pointers_.push_back(nullptr);
        return pointers_.data();
    }

private:
    std::vector<QByteArray> texts_;
    std::vector<char*> pointers_;
};

bool IsConsoleSetting(const char* entry)
{
    const QByteArray text(entry);
    // Inherited console settings are dropped, so each appears once, with this console's value.
    return text.startsWith("TOLVEX_CONSOLE=") || text.startsWith("TOLVEX_CONSOLE_ID=")
        || text.startsWith("TOLVEX_DESKTOP=");
}

CStrings ChildEnvironment(const HostStart& start)
{
    CStrings env;
    for (char** entry = environ; entry && *entry; ++entry) {
        if (!IsConsoleSetting(*entry))
            env.add(QByteArray(*entry));
    }
    env.add("TOLVEX_CONSOLE=" + start.console.toLocal8Bit());
    env.add("TOLVEX_CONSOLE_ID=" + start.consoleId.toLocal8Bit());
    env.add("TOLVEX_DESKTOP=" + start.desktop.toLocal8Bit());
    return env;
}

CStrings Arguments(const HostStart& start)
{
    CStrings argv;
    for (const QString& argument : start.argv)
        argv.add(argument.toLocal8Bit());
    return argv;
}

void ReapWhenEnded(pid_t pid)
{
    // One detached thread per child blocks in ReapChild until the child ends, so it does not
    // linger as a zombie.
    std::thread([pid] {
        int status = 0;
        ReapChild(pid, status);
    }).detach();
}

struct SpawnSetup {
    posix_spawn_file_actions_t actions;
    posix_spawnattr_t attributes;
    SpawnSetup()
    {
        posix_spawn_file_actions_init(&actions);
        posix_spawnattr_init(&attributes);
    }
    ~SpawnSetup()
    {
        posix_spawn_file_actions_destroy(&actions);
        posix_spawnattr_destroy(&attributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;
};

int Prepare(SpawnSetup& setup, const QByteArray& workingDirectory)
{
    sigset_t all;
    sigset_t none;
    sigfillset(&all);
    sigemptyset(&none);
    // SETSID makes the child lead a new session with no controlling terminal; the full default set
    // resets every signal disposition, and the empty mask unblocks all signals.
    int rc = posix_spawnattr_setflags(&setup.attributes,
                                      POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    if (rc == 0)
        rc = posix_spawnattr_setsigdefault(&setup.attributes, &all);
    if (rc == 0)
        rc = posix_spawnattr_setsigmask(&setup.attributes, &none);
    if (rc == 0)
        rc = posix_spawn_file_actions_addopen(&setup.actions, 0, "/dev/null", O_RDONLY, 0);
    if (rc == 0)
        rc = posix_spawn_file_actions_addopen(&setup.actions, 1, "/dev/null", O_WRONLY, 0);
    // With an empty working directory, the child inherits the parent's.
    if (rc == 0 && !workingDirectory.isEmpty())
        rc = posix_spawn_file_actions_addchdir_np(&setup.actions, workingDirectory.constData());
    return rc;
}

}  // namespace

StartedProcess StartHostProcess(const HostStart& start)
{
    SpawnSetup setup;
    int rc = Prepare(setup, QFile::encodeName(start.workingDirectory));
    CStrings argv = Arguments(start);
    CStrings env = ChildEnvironment(start);
    const QByteArray executable = QFile::encodeName(start.executable);
    pid_t pid = -1;
    if (rc == 0) {
        // posix_spawnp looks the name up in PATH; posix_spawn takes it as a path.
        rc = start.searchPath
            ? posix_spawnp(&pid, executable.constData(), &setup.actions, &setup.attributes, argv.pointers(), env.pointers())
            : posix_spawn(&pid, executable.constData(), &setup.actions, &setup.attributes, argv.pointers(), env.pointers());
    }
    if (rc != 0) {
        // The spawn functions return their error instead of setting errno; it is copied to errno,
        // and the result keeps pid -1 and an empty handle.
        errno = rc;
        return {};
    }
    // Until the reaper has reaped it, the child keeps its pid: the handle is the child's.
    StartedProcess started{pid, ProcessHandle::Open(pid)};
    ReapWhenEnded(pid);
    return started;
}
