#pragma once

#include <QtGlobal>

// Signals and waits for one process. kill() and waitpid() take a pid of 0 or less for a whole
// process group or for every process (a failed fork's -1, a stopped QProcess's 0): these refuse
// such a pid, and one that is no pid_t at all.

// True when pid can name one process (more than 0, a pid_t); else false with errno EINVAL.
bool OneProcess(qint64 pid);

// Sends signal to pid; false, with errno set, when pid is refused (EINVAL) or kill() fails.
bool SignalProcess(qint64 pid, int signal);

enum class ReapResult {
    Reaped,   // status holds the child's wait status
    Running,  // options hold WNOHANG and the child has not ended
    Failed,   // errno says why: EINVAL for a refused pid, else waitpid()'s
};

// waitpid() for the one child pid, retried on EINTR.
ReapResult ReapChild(qint64 pid, int& status, int options = 0);
