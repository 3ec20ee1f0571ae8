// A process handle where the kernel has no pidfds (pidfd_open gives ENOSYS): it goes by the bare
// pid, as kill() does, so that Ctrl+C still reaches a console there.
#include "platform/linux/ProcessHandle.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/Witness.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <string>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

namespace {

// From now on pidfd_open gives ENOSYS to the calling thread and the processes it makes; false,
// errno set, when the filter is refused.
bool WithoutPidfds()
{
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_pidfd_open, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | ENOSYS),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{static_cast<unsigned short>(std::size(filter)), filter};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

std::string HandleWithoutPidfds()
{
    if (!WithoutPidfds())
        return std::string("no seccomp filter: ") + std::strerror(errno);
    if (::syscall(SYS_pidfd_open, ::getpid(), 0U) >= 0 || errno != ENOSYS)
        return "pidfd_open gives no ENOSYS";
    const Witness witness;
    const ProcessHandle handle = ProcessHandle::Open(witness.pid());
    std::string failure;
    if (!handle || handle.pid() != witness.pid())
        failure += "no handle of the witness; ";
    if (!handle.StillThere())
        failure += "the live witness is not there; ";
    if (!handle.Signal(SIGINT) || witness.Interrupted() != true)
        failure += "SIGINT did not reach the witness; ";
    KillAndReap(witness.pid());
    if (handle.StillThere())
        failure += "the reaped witness is still there; ";
    return failure;
}

// The filter holds for one thread of the test alone: it ends with that thread.
TEST(ProcessHandle, withoutPidfdsAHandleGoesByThePid)
{
    std::string failure;
    std::thread([&] { failure = HandleWithoutPidfds(); }).join();
    EXPECT_EQ(failure, "");
    const long fd = ::syscall(SYS_pidfd_open, ::getpid(), 0U);
    EXPECT_GE(fd, 0) << "the filter reached the test's own thread";
    if (fd >= 0)
        ::close(static_cast<int>(fd));
}

}  // namespace
