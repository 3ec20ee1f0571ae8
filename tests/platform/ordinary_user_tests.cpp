// The ordinary-user helper ends what it starts: a check that hangs or dies is reported, killed and
// reaped, one whose wait fails is reported, and a test run killed in the middle of a check leaves
// no process behind.
#include "platform/linux/ProcessSignals.h"
#include "tests/support/NonDumpableProcesses.h"
#include "tests/support/OrdinaryUser.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

// The first count pids written to fd; fewer when it ends or 10 seconds go by first.
std::vector<pid_t> PidsFrom(int fd, std::size_t count)
{
    std::vector<pid_t> pids;
    QElapsedTimer clock;
    clock.start();
    pid_t pid = 0;
    std::size_t got = 0;
    while (pids.size() < count && clock.elapsed() < 10000) {
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, 100) <= 0)
            continue;
        const ssize_t n = ::read(fd, reinterpret_cast<char*>(&pid) + got, sizeof pid - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
        if (got == sizeof pid) {
            pids.push_back(pid);
            got = 0;
        }
    }
    return pids;
}

void WritePid(int fd, pid_t pid)
{
    (void)!::write(fd, &pid, sizeof pid);
}

// True once the process has ended (gone, or a zombie nobody reaps) by the deadline.
bool EndsBy(pid_t pid, const QDeadlineTimer& deadline)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/stat";
    for (;;) {
        char state = 'X';  // gone
        if (FILE* stat = std::fopen(path.c_str(), "r")) {
            if (std::fscanf(stat, "%*d (%*[^)]) %c", &state) != 1)
                state = 'X';
            std::fclose(stat);
        }
        if (state == 'Z' || state == 'X')
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(10);
    }
}

TEST(AsOrdinaryUserHelper, aCheckThatHangsDiesOrCannotBeWaitedForIsReportedAndLeavesNoChild)
{
    const struct {
        const char* name;
        void (*body)();
        std::chrono::seconds deadline;
        bool childrenReapedBySystem;  // SIGCHLD ignored: the child is gone before its wait
        std::string says;
    } cases[] = {
        {"hangs", [] { for (;;) ::pause(); }, 1s, false, "ran past 1 s"},
        {"dies", [] { std::raise(SIGTERM); }, 30s, false, "the child died of SIGTERM"},
        {"cannot be waited for", [] {}, 30s, true, "waitpid failed: No child processes"},
    };
    for (const auto& c : cases) {
        int pids[2];
        ASSERT_EQ(::pipe2(pids, O_CLOEXEC), 0);
        struct sigaction ignore = {};
        struct sigaction before = {};
        ignore.sa_handler = SIG_IGN;
        if (c.childrenReapedBySystem)
            ::sigaction(SIGCHLD, &ignore, &before);
        QElapsedTimer clock;
        clock.start();
        const OrdinaryUserVerdict verdict = AsOrdinaryUser(
            [&]() -> std::string {
                WritePid(pids[1], ::getpid());
                c.body();
                return "went on";
            },
            c.deadline);
        if (c.childrenReapedBySystem)
            ::sigaction(SIGCHLD, &before, nullptr);
        ::close(pids[1]);
        const std::vector<pid_t> child = PidsFrom(pids[0], 1);
        ::close(pids[0]);
        if (verdict.refused)
            GTEST_SKIP() << verdict.failure;
        EXPECT_EQ(verdict.failure.substr(0, c.says.size()), c.says) << c.name;
        EXPECT_LT(clock.elapsed(), 20000) << c.name;
        ASSERT_EQ(child.size(), 1u) << c.name;
        errno = 0;
        EXPECT_FALSE(SignalProcess(child[0], 0)) << c.name << ": the child was left behind";
        EXPECT_EQ(errno, ESRCH) << c.name << ": the child was not reaped";
    }
}

constexpr int kHelpers = 3;

// Forks a copy of the test run, which ends with the process that forks it. Its check, as the
// ordinary user, starts kHelpers non-dumpable processes and waits. The copy, the check and each
// helper write their pid to fd. Gives the copy's pid, or -1.
pid_t ForkRun(int fd)
{
    const pid_t run = ForkEndingWithParent();
    if (run != 0)
        return run;
    WritePid(fd, ::getpid());
    AsOrdinaryUser([fd]() -> std::string {
        const NonDumpableProcesses held(kHelpers);
        WritePid(fd, ::getpid());
        for (const pid_t helper : held.pids())
            WritePid(fd, helper);
        for (;;)
            ::pause();
    });
    ::_exit(1);
}

// Forks a process that stands for the test process: it ends with it, forks the copy of the run
// and waits. Gives its pid, or -1.
pid_t ForkTestProcess(int fd)
{
    const pid_t test = ForkEndingWithParent();
    if (test != 0)
        return test;
    if (ForkRun(fd) < 0)
        ::_exit(1);
    for (;;)
        ::pause();
}

TEST(AsOrdinaryUserHelper, aTestRunKilledInTheMiddleOfACheckLeavesNoProcessBehind)
{
    const OrdinaryUserVerdict drop = AsOrdinaryUser([] { return std::string(); });
    if (drop.refused)
        GTEST_SKIP() << drop.failure;
    const struct {
        const char* name;
        pid_t (*start)(int fd);  // gives the process to kill
    } cases[] = {
        {"the copy of the run is killed", ForkRun},
        {"the test process is killed while its copy of the run lives", ForkTestProcess},
    };
    constexpr std::size_t kStarted = kHelpers + 2;  // the copy of the run, the check, its helpers
    for (const auto& c : cases) {
        int pids[2];
        ASSERT_EQ(::pipe2(pids, O_CLOEXEC), 0);
        const pid_t killed = c.start(pids[1]);
        ::close(pids[1]);
        const std::vector<pid_t> started = PidsFrom(pids[0], kStarted);
        ::close(pids[0]);
        ASSERT_GT(killed, 0) << c.name << ": no fork";
        const QDeadlineTimer deadline(1500);
        KillAndReap(killed);
        EXPECT_EQ(started.size(), kStarted) << c.name << ": the check did not start its processes";
        for (const pid_t pid : started) {
            if (!EndsBy(pid, deadline)) {
                ADD_FAILURE() << c.name << ": process " << pid << " outlived the kill by 1.5 s";
                SignalProcess(pid, SIGKILL);
            }
        }
    }
}

}  // namespace
