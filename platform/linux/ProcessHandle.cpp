/*
 * Implements ProcessHandle over a pidfd when the kernel offers one, and over the bare pid
 * otherwise. Descriptor owns the fd, and all copies of a handle share it.
 */
#include "ProcessHandle.h"

#include "ProcessSignals.h"
#include "ProcessTable.h"

#include <cerrno>
#include <sys/syscall.h>
#include <unistd.h>

struct ProcessHandle::Descriptor {
    explicit Descriptor(int descriptor)
        : fd(descriptor)
    {
    }
    ~Descriptor() { ::close(fd); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    const int fd;
};

namespace {

// pidfd_send_signal(); 0 or -1 with errno set.
long SendThrough(int fd, int signal)
{
    return ::syscall(SYS_pidfd_send_signal, fd, signal, nullptr, 0U);
}

}  // namespace

ProcessHandle ProcessHandle::Open(qint64 pid)
{
    ProcessHandle handle;
    if (!OneProcess(pid))
        return handle;
    // Close-on-exec, as pidfd_open makes it: the programs started later do not inherit it.
    const long fd = ::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0U);
    // ENOSYS means the kernel has no pidfd support, and the handle keeps the pid alone; any other
    // error, such as ESRCH, leaves it empty.
    if (fd < 0 && errno != ENOSYS)
        return handle;
    handle.pid_ = pid;
    if (fd >= 0)
        handle.fd_ = std::make_shared<const Descriptor>(static_cast<int>(fd));
    return handle;
}

bool ProcessHandle::StillThere() const
{
    if (fd_)
        return SendThrough(fd_->fd, 0) == 0 || errno == EPERM;
    return ProcessTable::Lives(pid_);
}

bool ProcessHandle::Signal(int signal) const
{
    if (fd_)
        return SendThrough(fd_->fd, signal) == 0;
    // By bare pid, kill is sent only while the pid lives as the user's process; otherwise the
    // result is ESRCH.
    if (!StillThere()) {
        errno = ESRCH;
        return false;
    }
    return SignalProcess(pid_, signal);
}
