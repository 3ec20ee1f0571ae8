// The process table as an ordinary user sees it: processes whose environment cannot be read.
#include "platform/linux/ProcessTable.h"
#include "tests/support/NonDumpableProcesses.h"
#include "tests/support/OrdinaryUser.h"
#include "tests/support/PidNamespace.h"
#include "tests/support/Witness.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A process's environment is read again only while it opens but reads empty inside exec, and
// for a bounded time.
TEST(ProcessEnvironment, readAgainOnlyWhileItOpensEmptyInsideExec)
{
    using Reads = std::vector<std::optional<QByteArray>>;
    const char* const shown = "TOLVEX_CONSOLE=C:\\TOLVEX\\QUORIX.EXE";
    const struct {
        const char* name;
        Reads environs;  // one a read; the last repeats
        bool insideExec;
        int reads;
        std::string environment;
    } cases[] = {
        {"cannot be opened", {std::nullopt}, true, 1, ""},
        {"opens empty inside exec, then shows", {"", "", shown}, true, 3, shown},
        {"opens empty outside exec", {"", shown}, false, 1, ""},
        {"opens with its environment", {shown}, true, 1, shown},
        {"stays empty inside exec", {""}, true, 101, ""},
    };
    for (const auto& c : cases) {
        int reads = 0;
        const ProcessTable::EnvironmentReads fake{
            [&](qint64) { return c.environs[std::min<std::size_t>(reads++, c.environs.size() - 1)]; },
            [&](qint64) { return c.insideExec; }};
        EXPECT_EQ(ProcessTable::EnvironmentOf(42, fake).toStdString(), c.environment) << c.name;
        EXPECT_EQ(reads, c.reads) << c.name;
    }
}

// The shortest of a few scans, in milliseconds: a moment of load elsewhere lengthens one, not all.
qint64 ShortestScan()
{
    qint64 shortest = -1;
    for (int i = 0; i < 3; ++i) {
        QElapsedTimer timer;
        timer.start();
        ProcessTable::ConsoleProcesses();
        const qint64 ms = timer.elapsed();
        shortest = shortest < 0 ? ms : std::min(shortest, ms);
    }
    return shortest;
}

const char kConsole[] = "C:\\TOLVEX\\QUORIX.EXE";

bool Lists(qint64 pid, const QString& console)
{
    const QList<ProcessTable::ConsoleProcess> consoles = ProcessTable::ConsoleProcesses();
    return std::any_of(consoles.begin(), consoles.end(),
                       [&](const ProcessTable::ConsoleProcess& p) { return p.pid == pid && p.console == console; });
}

// A child that ends with the caller: sleep, with kConsole as its console. -1 when it cannot fork.
pid_t StartConsoleProcess()
{
    const pid_t console = ForkEndingWithParent();
    if (console == 0) {
        std::string entry = std::string("TOLVEX_CONSOLE=") + kConsole;
        char* const env[] = {entry.data(), nullptr};
        char* const argv[] = {const_cast<char*>("sleep"), const_cast<char*>("30"), nullptr};
        ::execve("/bin/sleep", argv, env);
        ::_exit(127);
    }
    return console;
}

// True when a scan lists pid with kConsole within five seconds.
bool Listed(pid_t pid)
{
    for (int i = 0; i < 500; ++i) {
        if (Lists(pid, QString::fromLatin1(kConsole)))
            return true;
        QThread::msleep(10);
    }
    return false;
}

TEST(ProcessTableAsOrdinaryUser, unreadableEnvironmentsCostAScanNothingAndConsolesAreStillFound)
{
    const OrdinaryUserVerdict verdict = AsOrdinaryUser([]() -> std::string {
        constexpr int kCount = 20;
        const NonDumpableProcesses held(kCount);
        if (static_cast<int>(held.pids().size()) != kCount)
            return "could not start the non-dumpable processes";
        const std::string environ = "/proc/" + std::to_string(held.pids()[0]) + "/environ";
        const int fd = ::open(environ.c_str(), O_RDONLY);
        if (fd >= 0) {
            ::close(fd);
            return "the environment of a non-dumpable process opens for this user";
        }
        // Read again for 100 ms each, they would take two seconds a scan.
        if (const qint64 ms = ShortestScan(); ms >= 1000)
            return "a scan took " + std::to_string(ms) + " ms with " + std::to_string(kCount)
                   + " processes whose environment cannot be read";

        const pid_t console = StartConsoleProcess();
        if (console < 0)
            return "could not fork the console process";
        const bool found = Listed(console);
        KillAndReap(console);
        return found ? std::string() : "the user's own console process was not listed";
    });
    if (verdict.refused)
        GTEST_SKIP() << verdict.failure;
    EXPECT_EQ(verdict.failure, "");
}

// A process ends and another takes its pid while the scan reads its environment: the scan does
// not list that pid, and the handles it gives reach nothing of the other process.
TEST(ProcessTable, aProcessWhosePidIsTakenDuringItsReadIsNotListed)
{
    const NamespaceVerdict verdict = InPidNamespace(
        []() -> NamespaceVerdict {
            std::signal(SIGPIPE, SIG_IGN);  // a poke to an ended witness fails
            const pid_t console = StartConsoleProcess();
            if (console < 0 || !Listed(console))
                return {false, "the console process was not listed"};
            std::optional<Witness> taker;
            std::string refusal;
            ProcessTable::EnvironmentReads reads = ProcessTable::ProcReads();
            reads.environ = [&](qint64 pid) {
                std::optional<QByteArray> environ = ProcessTable::ProcReads().environ(pid);
                if (pid == console && !taker && refusal.empty()) {
                    KillAndReap(console);
                    if (NextPidIs(console))
                        taker.emplace();
                    else
                        refusal = std::string("the system refuses ns_last_pid (") + std::strerror(errno) + ")";
                }
                return environ;
            };
            const QList<ProcessTable::ConsoleProcess> listed = ProcessTable::ConsoleProcesses(reads);
            if (!refusal.empty())
                return {true, refusal};
            if (!taker || taker->pid() != console) {
                KillAndReap(taker ? taker->pid() : -1);
                return {false, "the pid went to no new process"};
            }
            std::string failure;
            for (const ProcessTable::ConsoleProcess& process : listed) {
                if (process.pid == console)
                    failure += "the pid is listed; ";
                process.handle.Signal(SIGINT);
            }
            failure += SignalsThatReached(*taker, "the process that took the pid");
            KillAndReap(taker->pid());
            return {false, failure};
        },
        NamespaceProc::Own);
    if (verdict.refused)
        GTEST_SKIP() << verdict.failure;
    EXPECT_EQ(verdict.failure, "");
}

}  // namespace
