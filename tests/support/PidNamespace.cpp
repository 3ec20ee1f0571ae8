/*
 * Runs a check as pid 1 of a fresh pid namespace and carries its verdict back to the caller
 * through a pipe. InPidNamespace forks a child that ends with the caller. RunChild unshares the
 * namespaces and then forks, because only children forked after CLONE_NEWPID enter the new
 * namespace; that fork is pid 1 and runs RunInit and body. Each child path writes one report, a
 * letter and then text, and the caller reads it until the pipe closes or the deadline passes.
 * NextPidIs steers which pid the caller's namespace hands out next.
 */
#include "tests/support/PidNamespace.h"

#include "platform/linux/ProcessSignals.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/PipeText.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

// The report: one letter, then the text.
constexpr char kRefused = 'R';
constexpr char kVerdict = 'V';

// The letter goes first, so the reader strips it with substr(1): {true, "x"} is written as "Rx".
[[noreturn]] void ReportAndEnd(int reportFd, const NamespaceVerdict& verdict)
{
    WriteAll(reportFd, (verdict.refused ? kRefused : kVerdict) + verdict.failure);
    ::_exit(0);  // no exit handlers of the test program in the child
}

std::string Failed(const char* call)
{
    return std::string(call) + ": " + std::strerror(errno);
}

NamespaceVerdict Refused(const char* what, const char* call)
{
    return {true, std::string("the system refuses ") + what + " (" + Failed(call) + ")"};
}

[[noreturn]] void RunInit(int reportFd, const std::function<NamespaceVerdict()>& body, NamespaceProc proc)
{
    // The parent is outside the namespace, where getppid() gives 0.
    EndWithParent(0);
    if (::getpid() != 1)
        ReportAndEnd(reportFd, {false, "not pid 1 of the namespace"});
    if (::setsid() < 0)
        ReportAndEnd(reportFd, {false, Failed("setsid in the namespace")});
    // The mount lands in the mount namespace made by RunChild, so the caller's /proc is untouched;
    // a failed mount counts as a refusal, not as a failed check.
    if (proc == NamespaceProc::Own && ::mount("proc", "/proc", "proc", MS_NOSUID | MS_NODEV | MS_NOEXEC, nullptr) != 0)
        ReportAndEnd(reportFd, Refused("a proc of the namespace's own", "mount"));
    try {
        ReportAndEnd(reportFd, body());
    } catch (const std::exception& error) {
        ReportAndEnd(reportFd, {false, std::string("exception: ") + error.what()});
    } catch (...) {
        ReportAndEnd(reportFd, {false, "unknown exception"});
    }
}

[[noreturn]] void RunChild(int reportFd, const std::function<NamespaceVerdict()>& body, NamespaceProc proc)
{
    if (::setsid() < 0)
        ReportAndEnd(reportFd, {false, Failed("setsid")});
    const bool ownProc = proc == NamespaceProc::Own;
    // The calling process stays outside the new pid namespace; a mount namespace is added only
    // when a proc of its own will be mounted.
    if (::unshare(CLONE_NEWPID | (ownProc ? CLONE_NEWNS : 0)) != 0)
        ReportAndEnd(reportFd, Refused(ownProc ? "a pid and a mount namespace" : "a pid namespace", "unshare"));
    // The proc mounted in the namespace stays there.
    if (ownProc && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
        ReportAndEnd(reportFd, Refused("private mounts", "mount"));
    const pid_t init = ::fork();
    if (init == 0)
        RunInit(reportFd, body, proc);
    // A failed fork is reported under kVerdict, so the caller sees a failed check rather than a
    // refusal.
    if (init < 0)
        WriteAll(reportFd, kVerdict + std::string("no fork in the namespace"));
    int status = 0;
    // This child lives until pid 1 has ended, and the caller's ReadToEnd finishes only when every
    // holder of the write end has closed it.
    ReapChild(init, status);
    ::_exit(0);
}

}  // namespace

NamespaceVerdict InPidNamespace(const std::function<NamespaceVerdict()>& body, NamespaceProc proc,
                                std::chrono::seconds deadline)
{
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0)
        return {false, "no pipe"};
    const pid_t child = ForkEndingWithParent();
    if (child == 0) {
        ::close(report[0]);
        RunChild(report[1], body, proc);
    }
    ::close(report[1]);
    std::string text;
    // With no child there is nothing to read, but the read end is still closed before returning.
    const bool ended = child > 0 && ReadToEnd(report[0], std::chrono::steady_clock::now() + deadline, text);
    ::close(report[0]);
    if (child < 0)
        return {false, "no fork"};
    std::string failure;
    if (!ended)
        failure += "the namespace ran past " + std::to_string(deadline.count()) + " s; ";
    // The child is killed and reaped on every path, since it may still be waiting on pid 1 after
    // its report came.
    if (!KillAndReap(child))
        failure += "the child was not reaped; ";
    if (text.empty())
        return {false, failure + "no report from the namespace"};
    // A timeout or a failed reap turns even a refusal into a failure, with the report after the
    // notes, as in "the namespace ran past 30 s; " followed by the text.
    if (!failure.empty())
        return {false, failure + text.substr(1)};
    return {text[0] == kRefused, text.substr(1)};
}

bool NextPidIs(pid_t pid)
{
    // The file holds the last pid handed out, so pid 42 is made next by writing 41.
    const int fd = ::open("/proc/sys/kernel/ns_last_pid", O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const std::string last = std::to_string(pid - 1);
    const bool written = ::write(fd, last.data(), last.size()) == static_cast<ssize_t>(last.size());
    // close may change errno, so the write's errno is saved and restored for the caller.
    const int error = errno;
    ::close(fd);
    errno = error;
    return written;
}
