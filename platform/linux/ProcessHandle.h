#pragma once

#include <QtGlobal>

#include <memory>

// One process, held by a pidfd: a signal through it reaches that process and never another that
// takes its pid later. Copies share the descriptor, which closes with the last copy. Where the
// kernel has no pidfd (ENOSYS) the handle holds the bare pid and tells no more than a look at
// /proc and kill() do.
class ProcessHandle {
public:
    ProcessHandle() = default;  // no process

    // The handle of pid; an empty one, errno set, when pid is refused (as SignalProcess refuses
    // it: EINVAL), names no process or no descriptor is left.
    static ProcessHandle Open(qint64 pid);

    explicit operator bool() const { return pid_ > 0; }
    qint64 pid() const { return pid_; }
    // True until the process has been reaped: a zombie is still there. By bare pid: while a live
    // process of the user has that pid.
    bool StillThere() const;
    // Sends signal to the process; false, with errno set (ESRCH once it has been reaped), when
    // it does not reach it.
    bool Signal(int signal) const;

private:
    struct Descriptor;

    qint64 pid_ = 0;
    std::shared_ptr<const Descriptor> fd_;  // null when held by bare pid
};
