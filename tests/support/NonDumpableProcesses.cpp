/*
 * Starts count child processes that mark themselves non-dumpable and then sleep until killed. The
 * constructor keeps each pid only after the child's ready byte arrives through a pipe. It stops at
 * the first pipe or fork failure, so fewer may exist. The destructor kills and reaps every kept
 * pid.
 */
#include "tests/support/NonDumpableProcesses.h"

#include "tests/support/OrdinaryUser.h"
#include "tests/support/PipeText.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

NonDumpableProcesses::NonDumpableProcesses(int count)
{
    for (int i = 0; i < count; ++i) {
        int ready[2];
        if (::pipe2(ready, O_CLOEXEC) != 0)
            return;
        const pid_t pid = ForkEndingWithParent();
        if (pid < 0) {
            ::close(ready[0]);
            ::close(ready[1]);
            return;
        }
        // The child writes its ready byte only after prctl, so the parent never records a process
        // that is still dumpable.
        if (pid == 0) {
            ::prctl(PR_SET_DUMPABLE, 0);
            ::close(ready[0]);
            (void)!::write(ready[1], "x", 1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char byte = 0;
        // Without the ready byte, the child is killed and not kept.
        if (ReadByte(ready[0], byte))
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
