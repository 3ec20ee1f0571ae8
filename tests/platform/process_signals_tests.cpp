// Signals and waits for one process: a child is signalled and reaped, and a pid of 0 or less (or
// one that is no pid_t) reaches no process at all.
#include "platform/linux/ProcessSignals.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/PidNamespace.h"
#include "tests/support/Witness.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <sys/wait.h>

namespace {

TEST(ProcessSignals, aChildIsSignalledAndReapedAndAChildStillRunningIsToldApart)
{
    const Witness witness;
    const pid_t child = witness.pid();
    ASSERT_GT(child, 0);
    int status = 0;
    EXPECT_EQ(ReapChild(child, status, WNOHANG), ReapResult::Running);
    EXPECT_TRUE(SignalProcess(child, SIGKILL));
    ASSERT_EQ(ReapChild(child, status), ReapResult::Reaped);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "status " << status;
    errno = 0;
    EXPECT_EQ(ReapChild(child, status, WNOHANG), ReapResult::Failed) << "reaped twice";
    EXPECT_EQ(errno, ECHILD);
}

// A call given a pid of 0 or less, or one that is 0 or -1 as a pid_t.
struct NoPidCall {
    const char* name;
    bool (*refused)();  // true when the call refused its pid
};

bool Refused(bool failed)
{
    return failed && errno == EINVAL;
}

bool ReapRefused(qint64 pid)
{
    int status = 0;
    return Refused(ReapChild(pid, status) == ReapResult::Failed);
}

const NoPidCall kNoPidCalls[] = {
    {"KillAndReap(-1)", [] { return Refused(!KillAndReap(-1)); }},
    {"KillAndReap(0)", [] { return Refused(!KillAndReap(0)); }},
    {"SignalProcess(-1, SIGKILL)", [] { return Refused(!SignalProcess(-1, SIGKILL)); }},
    {"SignalProcess(0, SIGKILL)", [] { return Refused(!SignalProcess(0, SIGKILL)); }},
    {"SignalProcess(2^32 - 1, SIGKILL)", [] { return Refused(!SignalProcess(0xFFFFFFFFLL, SIGKILL)); }},
    {"SignalProcess(2^32, SIGKILL)", [] { return Refused(!SignalProcess(0x100000000LL, SIGKILL)); }},
    {"ReapChild(-1)", [] { return ReapRefused(-1); }},
    {"ReapChild(0)", [] { return ReapRefused(0); }},
    {"ReapChild(2^32 - 1)", [] { return ReapRefused(0xFFFFFFFFLL); }},
    {"ReapChild(2^32)", [] { return ReapRefused(0x100000000LL); }},
};

// Makes each call between two children of the caller: a witness that lives and one that has ended
// and waits to be reaped. Gives what went wrong; empty when every call reached neither.
std::string NoPidCallsReachTheWitnesses()
{
    std::signal(SIGPIPE, SIG_IGN);  // a poke to a killed witness fails
    std::string failures;
    for (const NoPidCall& call : kNoPidCalls) {
        const Witness alive;
        const pid_t ended = ::fork();
        if (ended == 0)
            ::_exit(0);
        siginfo_t info = {};
        if (alive.pid() < 0 || ended < 0 || ::waitid(P_PID, static_cast<id_t>(ended), &info, WEXITED | WNOWAIT) != 0)
            return std::string("no witnesses: ") + std::strerror(errno);
        const bool refused = call.refused();
        int status = 0;
        const bool aliveLives = alive.Answers() && ReapChild(alive.pid(), status, WNOHANG) == ReapResult::Running;
        info = {};
        const bool endedWaits = ::waitid(P_PID, static_cast<id_t>(ended), &info, WEXITED | WNOHANG | WNOWAIT) == 0
                                && info.si_pid == ended;
        if (!refused)
            failures += std::string(call.name) + " was not refused; ";
        if (!aliveLives)
            failures += std::string(call.name) + " ended or reaped the live witness; ";
        if (!endedWaits)
            failures += std::string(call.name) + " reaped the ended witness; ";
        KillAndReap(alive.pid());
        ReapChild(ended, status);
    }
    return failures;
}

// In a pid namespace, kill(-1) reaches the namespace alone, and kill(0) and waitpid(0) the
// namespace's own process group: nothing outside is harmed.
TEST(ProcessSignals, aPidOfZeroOrLessSignalsAndReapsNothing)
{
    const NamespaceVerdict verdict = InPidNamespace(
        [] { return NamespaceVerdict{false, NoPidCallsReachTheWitnesses()}; }, NamespaceProc::Inherited);
    if (verdict.refused)
        GTEST_SKIP() << verdict.failure;
    EXPECT_EQ(verdict.failure, "");
}

}  // namespace
