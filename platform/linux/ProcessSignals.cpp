/*
 * Guards kill and waitpid against pids that name a group or all processes, and reaps one child,
 * retrying when interrupted.
 */
#include "ProcessSignals.h"

#include <cerrno>
#include <csignal>
#include <limits>
#include <sys/wait.h>

bool OneProcess(qint64 pid)
{
    // For example, 0, -1 and 2^32 are all refused.
    if (pid > 0 && pid <= std::numeric_limits<pid_t>::max())
        return true;
    errno = EINVAL;
    return false;
}

bool SignalProcess(qint64 pid, int signal)
{
    return OneProcess(pid) && ::kill(static_cast<pid_t>(pid), signal) == 0;
}

ReapResult ReapChild(qint64 pid, int& status, int options)
{
    if (!OneProcess(pid))
        return ReapResult::Failed;
    for (;;) {
        const pid_t reaped = ::waitpid(static_cast<pid_t>(pid), &status, options);
        if (reaped == pid)
            return ReapResult::Reaped;
        if (reaped < 0 && errno == EINTR)
            continue;
        // With WNOHANG, waitpid returns 0 while the child runs; anything else fails with waitpid's
        // errno.
        return reaped == 0 ? ReapResult::Running : ReapResult::Failed;
    }
}
