// A signal reaches only the process that was identified: once that process has ended and been
// reaped, another process that takes its pid gets nothing. Each case runs as pid 1 of a pid
// namespace with a proc of its own, where ns_last_pid hands the pid on.
#include "programs_fixture.h"

#include "platform/AppError.h"
#include "platform/linux/ProcessHandle.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/PidNamespace.h"
#include "tests/support/Witness.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <functional>
#include <optional>
#include <string>

namespace {

// What a case works on, made afresh for each.
struct Subject {
    LinuxPrograms programs;
    LinuxPrograms otherInstance;    // another instance of the program on the same drive tree
    QString sleeper;                // a copy of sleep in the drive tree
    std::optional<Witness> victim;  // a process of the test's own, without a console
    ProcessHandle handle;
};

struct Case {
    const char* name;
    // Identifies a process as the case does; gives its pid, 0 when none was identified.
    std::function<qint64(Subject&)> identify;
    bool layerReaps;  // the layer started it and its reaper reaps it; else the test reaps it
    // Signals, or means to, once another process has the pid; gives what went wrong.
    std::function<std::string(Subject&, qint64 pid)> act;
};

std::string Joined(const std::string& first, const std::string& second)
{
    return first.empty() || second.empty() ? first + second : first + "; " + second;
}

class SignalAfterPidReuse : public ProgramsTest {
protected:
    // Identifies a process, ends it, has a witness take its pid, then acts.
    NamespaceVerdict Run(const Case& c, const QString& sleeper)
    {
        Subject subject{LinuxPrograms(tree.files, system), LinuxPrograms(tree.files, system), sleeper, {}, {}};
        const qint64 pid = c.identify(subject);
        if (pid <= 0)
            return {false, "nothing identified"};
        if (c.layerReaps) {
            SignalProcess(pid, SIGKILL);
            if (!WaitFor([&] { return ProcessGone(pid); }))
                return {false, "the layer did not reap it"};
        } else if (!KillAndReap(static_cast<pid_t>(pid))) {
            return {false, "it was not reaped"};
        }
        if (!NextPidIs(static_cast<pid_t>(pid)))
            return {true, std::string("the system refuses ns_last_pid (") + std::strerror(errno) + ")"};
        const Witness taker;
        if (taker.pid() != pid) {
            KillAndReap(taker.pid());
            return {false, "its pid went to no new process"};
        }
        const std::string failure =
            Joined(c.act(subject, pid), SignalsThatReached(taker, "the process that took the pid"));
        KillAndReap(taker.pid());
        return {false, failure};
    }
};

qint64 IdleChild(Subject& s)
{
    s.victim.emplace();
    return std::max<qint64>(s.victim->pid(), 0);
}

std::string CtrlC(Subject& s, qint64)
{
    s.programs.SendKeys(QStringLiteral("^c"));
    return {};
}

std::string ActivateIs5ThenCtrlC(Subject& s, qint64 pid)
{
    const int error = ErrorOf([&] { s.programs.AppActivate(pid); });
    s.programs.SendKeys(QStringLiteral("^c"));
    return error == Err::InvalidCall ? "" : "AppActivate gave " + std::to_string(error) + ", not 5";
}

TEST_F(SignalAfterPidReuse, theProcessThatTakesThePidGetsNoSignal)
{
    const Case cases[] = {
        {"a handle held",
         [](Subject& s) {
             const qint64 pid = IdleChild(s);
             s.handle = ProcessHandle::Open(pid);
             return pid;
         },
         false,
         [](Subject& s, qint64) -> std::string { return s.handle.Signal(SIGINT) ? "the signal was sent" : ""; }},
        {"a task without a console, activated",
         [](Subject& s) {
             const qint64 pid = IdleChild(s);
             s.programs.AppActivate(pid);
             return pid;
         },
         false, CtrlC},
        {"the window found of a program another instance started",
         [](Subject& s) {
             const qint64 pid = s.otherInstance.Start(s.sleeper, {QStringLiteral("30")}, WindowStyle::Hidden);
             return WaitFor([&] { return s.programs.FindWindow(s.sleeper) == pid; }) ? pid : 0;
         },
         true, ActivateIs5ThenCtrlC},
        {"a task started here",
         [](Subject& s) { return s.programs.Start(s.sleeper, {QStringLiteral("30")}, WindowStyle::Hidden); },
         true, ActivateIs5ThenCtrlC},
    };
    const QString sleeper = Sleeper();
    const NamespaceVerdict verdict = InPidNamespace(
        [&]() -> NamespaceVerdict {
            std::signal(SIGPIPE, SIG_IGN);  // a poke to an ended witness fails
            std::string failures;
            for (const Case& c : cases) {
                const NamespaceVerdict one = Run(c, sleeper);
                if (one.refused)
                    return one;
                if (!one.failure.empty())
                    failures += std::string(c.name) + ": " + one.failure + "\n";
            }
            return {false, failures};
        },
        NamespaceProc::Own);
    if (verdict.refused)
        GTEST_SKIP() << verdict.failure;
    EXPECT_EQ(verdict.failure, "");
}

}  // namespace
