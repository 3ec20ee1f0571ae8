// Signals and waits for one process: a child is signalled and reaped, and a pid of 0 or less (or
// one that is no pid_t) reaches no process at all.
#include "platform/linux/ProcessSignals.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/PipeText.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// A child of the caller that answers one poke, then pauses until it is killed.
class Witness {
public:
    Witness()
    {
        int poke[2];
        int answer[2];
        if (::pipe2(poke, O_CLOEXEC) != 0)
            return;
        if (::pipe2(answer, O_CLOEXEC) != 0) {
            ::close(poke[0]);
            ::close(poke[1]);
            return;
        }
        pid_ = ForkEndingWithParent();
        if (pid_ == 0) {
            char byte = 0;
            ReadByte(poke[0], byte);
            (void)!::write(answer[1], &byte, 1);
            for (;;)
                ::pause();
        }
        ::close(poke[0]);
        ::close(answer[1]);
        poke_ = poke[1];
        answer_ = answer[0];
    }
    ~Witness()
    {
        ::close(poke_);
        ::close(answer_);
    }
    Witness(const Witness&) = delete;
    Witness& operator=(const Witness&) = delete;

    // The child's pid; -1 when it could not be started.
    pid_t pid() const { return pid_; }
    // True when the child answers its poke: no signal that ends it reached it before. A child
    // with SIGKILL pending never returns from its read.
    bool Answers() const
    {
        const char byte = 'x';
        if (::write(poke_, &byte, 1) != 1)
            return false;
        char back = 0;
        return ReadByte(answer_, back);
    }

private:
    pid_t pid_ = -1;
    int poke_ = -1;
    int answer_ = -1;
};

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

// The child's report: one letter, then the text.
constexpr char kSkip = 'S';
constexpr char kVerdict = 'V';

// In a forked child: a session of its own, then a pid namespace whose pid 1, in a session of its
// own too, makes the calls. There kill(-1) reaches the namespace alone, and kill(0) and
// waitpid(0) the namespace's own process group; nothing outside is harmed.
[[noreturn]] void InPidNamespace(int reportFd)
{
    if (::setsid() < 0) {
        WriteAll(reportFd, std::string(1, kVerdict) + "setsid: " + std::strerror(errno));
        ::_exit(0);
    }
    if (::unshare(CLONE_NEWPID) != 0) {
        WriteAll(reportFd, std::string(1, kSkip) + "the system refuses a pid namespace (unshare: "
                               + std::strerror(errno) + ")");
        ::_exit(0);
    }
    const pid_t init = ::fork();
    if (init == 0) {
        // The parent is outside the namespace, where getppid() gives 0.
        EndWithParent(0);
        std::string verdict(1, kVerdict);
        if (::getpid() != 1)
            verdict += "not pid 1 of the namespace";
        else if (::setsid() < 0)
            verdict += std::string("setsid in the namespace: ") + std::strerror(errno);
        else
            verdict += NoPidCallsReachTheWitnesses();
        WriteAll(reportFd, verdict);
        ::_exit(0);
    }
    if (init < 0)
        WriteAll(reportFd, std::string(1, kVerdict) + "no fork in the namespace");
    int status = 0;
    ReapChild(init, status);
    ::_exit(0);
}

TEST(ProcessSignals, aPidOfZeroOrLessSignalsAndReapsNothing)
{
    int report[2];
    ASSERT_EQ(::pipe2(report, O_CLOEXEC), 0);
    const pid_t child = ForkEndingWithParent();
    if (child == 0) {
        ::close(report[0]);
        InPidNamespace(report[1]);
    }
    ::close(report[1]);
    std::string text;
    const bool ended = child > 0 && ReadToEnd(report[0], std::chrono::steady_clock::now() + 30s, text);
    ::close(report[0]);
    ASSERT_GT(child, 0) << "no fork";
    EXPECT_TRUE(ended) << "the namespace ran past 30 s";
    EXPECT_TRUE(KillAndReap(child).has_value()) << "the child was not reaped";
    ASSERT_FALSE(text.empty()) << "no report from the namespace";
    if (text[0] == kSkip)
        GTEST_SKIP() << text.substr(1);
    EXPECT_EQ(text.substr(1), "");
}

}  // namespace
