// The ordinary-user helper ends what it starts: a check that hangs or dies is reported, killed and
// reaped, one whose wait fails is reported, and a test run killed in the middle of a check leaves
// no process behind.
#include "platform/linux/ProcessSignals.h"
#include "tests/support/NonDumpableProcesses.h"
#include "tests/support/OrdinaryUser.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <string>
#include <sys/wait.h>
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

// True once the process has ended (gone, or a zombie nobody reaps), within 5 seconds.
bool Ends(pid_t pid)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/stat";
    for (int i = 0; i < 500; ++i) {
        char state = 'X';  // gone
        if (FILE* stat = std::fopen(path.c_str(), "r")) {
            if (std::fscanf(stat, "%*d (%*[^)]) %c", &state) != 1)
                state = 'X';
            std::fclose(stat);
        }
        if (state == 'Z' || state == 'X')
            return true;
        QThread::msleep(10);
    }
    return false;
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

TEST(AsOrdinaryUserHelper, aTestRunKilledInTheMiddleOfACheckLeavesNoProcessBehind)
{
    constexpr int kHelpers = 3;
    int pids[2];
    ASSERT_EQ(::pipe2(pids, O_CLOEXEC), 0);
    const pid_t run = ::fork();
    ASSERT_GE(run, 0);
    if (run == 0) {
        ::close(pids[0]);
        const OrdinaryUserVerdict verdict = AsOrdinaryUser([&]() -> std::string {
            const NonDumpableProcesses held(kHelpers);
            WritePid(pids[1], ::getpid());
            for (const pid_t helper : held.pids())
                WritePid(pids[1], helper);
            for (;;)
                ::pause();
        });
        ::_exit(verdict.refused ? 77 : 1);
    }
    ::close(pids[1]);
    const std::vector<pid_t> started = PidsFrom(pids[0], kHelpers + 1);
    ::close(pids[0]);
    const std::optional<int> status = KillAndReap(run);
    if (status && WIFEXITED(*status) && WEXITSTATUS(*status) == 77)
        GTEST_SKIP() << "the system refuses the drop to uid " << kOrdinaryUid;
    ASSERT_EQ(started.size(), static_cast<std::size_t>(kHelpers + 1)) << "the check did not start its processes";
    for (const pid_t pid : started)
        EXPECT_TRUE(Ends(pid)) << "process " << pid << " outlived the killed test run";
}

}  // namespace
