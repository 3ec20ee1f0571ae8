#include "tests/support/NonDumpableProcesses.h"

#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

NonDumpableProcesses::NonDumpableProcesses(int count)
{
    for (int i = 0; i < count; ++i) {
        int ready[2];
        if (::pipe(ready) != 0)
            return;
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            ::prctl(PR_SET_DUMPABLE, 0);
            ::close(ready[0]);
            (void)!::write(ready[1], "x", 1);
            for (;;)
                ::pause();
        }
        ::close(ready[1]);
        char byte = 0;
        if (pid > 0 && ::read(ready[0], &byte, 1) == 1)
            pids_.push_back(pid);
        ::close(ready[0]);
    }
}

NonDumpableProcesses::~NonDumpableProcesses()
{
    for (const pid_t pid : pids_) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
}
