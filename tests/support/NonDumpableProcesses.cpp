#include "tests/support/NonDumpableProcesses.h"

#include "tests/support/OrdinaryUser.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// True when the helper said it is ready; false when it ended first.
bool Ready(int fd)
{
    char byte = 0;
    for (;;) {
        const ssize_t n = ::read(fd, &byte, 1);
        if (n < 0 && errno == EINTR)
            continue;
        return n == 1;
    }
}

}  // namespace

NonDumpableProcesses::NonDumpableProcesses(int count)
{
    const pid_t parent = ::getpid();
    for (int i = 0; i < count; ++i) {
        int ready[2];
        if (::pipe2(ready, O_CLOEXEC) != 0)
            return;
        const pid_t pid = ::fork();
        if (pid < 0) {
            ::close(ready[0]);
            ::close(ready[1]);
            return;
        }
        if (pid == 0) {
            EndWithParent(parent);
            ::prctl(PR_SET_DUMPABLE, 0);
            ::close(ready[0]);
            (void)!::write(ready[1], "x", 1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        if (Ready(ready[0]))
            pids_.push_back(pid);
        else
            KillAndReap(pid);
        ::close(ready[0]);
    }
}

NonDumpableProcesses::~NonDumpableProcesses()
{
    for (const pid_t pid : pids_)
        KillAndReap(pid);
}
