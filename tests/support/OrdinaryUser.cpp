#include "tests/support/OrdinaryUser.h"

#include "platform/linux/ProcessSignals.h"
#include "tests/support/PipeText.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <grp.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

// The child's report: one letter, then the text.
constexpr char kRefused = 'R';
constexpr char kVerdict = 'V';

// Empty when the child is the ordinary user (or was no root); else why the system refused.
std::string DropToOrdinaryUser()
{
    if (::geteuid() != 0)
        return {};
    const auto refused = [](const char* call) {
        return std::string("the system refuses the drop to uid ") + std::to_string(kOrdinaryUid) + " (" + call
               + ": " + std::strerror(errno) + ")";
    };
    if (::setgroups(0, nullptr) != 0)
        return refused("setgroups");
    if (::setgid(kOrdinaryUid) != 0)
        return refused("setgid");
    if (::setuid(kOrdinaryUid) != 0)
        return refused("setuid");
    return {};
}

[[noreturn]] void RunChild(int reportFd, pid_t parent, const std::function<std::string()>& body)
{
    const std::string refusal = DropToOrdinaryUser();
    // Again after the drop: a change of user clears it.
    EndWithParent(parent);
    std::string report(1, refusal.empty() ? kVerdict : kRefused);
    if (!refusal.empty()) {
        report += refusal;
    } else if (::geteuid() == 0 || ::getuid() == 0) {
        report += "still root after dropping";
    } else {
        try {
            report += body();
        } catch (const std::exception& error) {
            report += std::string("exception: ") + error.what();
        } catch (...) {
            report += "unknown exception";
        }
    }
    WriteAll(reportFd, report);
    ::_exit(0);  // no exit handlers of the test program in the child
}

// Reaps child into status by the deadline: Running when it still runs then, Failed (errno set)
// when it cannot be waited for.
ReapResult ReapBy(pid_t child, Clock::time_point until, int& status)
{
    for (;;) {
        const ReapResult reaped = ReapChild(child, status, WNOHANG);
        if (reaped != ReapResult::Running || Clock::now() >= until)
            return reaped;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::string SignalName(int signal)
{
    const char* abbreviation = ::sigabbrev_np(signal);
    return abbreviation ? std::string("SIG") + abbreviation : "signal " + std::to_string(signal);
}

}  // namespace

void EndWithParent(pid_t parent)
{
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent)
        ::_exit(1);
}

pid_t ForkEndingWithParent()
{
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child == 0)
        EndWithParent(parent);
    return child;
}

std::optional<int> KillAndReap(pid_t child)
{
    SignalProcess(child, SIGKILL);
    int status = 0;
    if (ReapChild(child, status) != ReapResult::Reaped)
        return std::nullopt;
    return status;
}

OrdinaryUserVerdict AsOrdinaryUser(const std::function<std::string()>& body, std::chrono::seconds deadline)
{
    const Clock::time_point until = Clock::now() + deadline;
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return {false, "no pipe"};
    const pid_t parent = ::getpid();
    const pid_t child = ForkEndingWithParent();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        return {false, "no fork"};
    }
    if (child == 0) {
        ::close(fds[0]);
        RunChild(fds[1], parent, body);
    }
    ::close(fds[1]);
    std::string report;
    const bool ended = ReadToEnd(fds[0], until, report);
    ::close(fds[0]);
    int status = 0;
    const ReapResult reaped = ended ? ReapBy(child, until, status) : ReapResult::Running;
    // A child that cannot be waited for may be gone and its pid taken: it is not killed.
    if (reaped == ReapResult::Failed)
        return {false, std::string("waitpid failed: ") + std::strerror(errno)};
    if (reaped == ReapResult::Running) {
        KillAndReap(child);
        return {false, "ran past " + std::to_string(deadline.count()) + " s"};
    }
    const std::string said = report.size() > 1 ? ": " + report.substr(1) : "";
    if (WIFSIGNALED(status))
        return {false, "the child died of " + SignalName(WTERMSIG(status)) + said};
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {false, "the child ended with status " + std::to_string(status) + said};
    if (report.empty())
        return {false, "the child gave no verdict"};
    return {report[0] == kRefused, report.substr(1)};
}
