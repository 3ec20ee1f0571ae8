// The process table as an ordinary user sees it: processes whose environment cannot be read.
#include "platform/linux/ProcessTable.h"
#include "tests/support/NonDumpableProcesses.h"
#include "tests/support/OrdinaryUser.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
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

bool Lists(qint64 pid, const QString& console)
{
    const QList<ProcessTable::ConsoleProcess> consoles = ProcessTable::ConsoleProcesses();
    return std::any_of(consoles.begin(), consoles.end(),
                       [&](const ProcessTable::ConsoleProcess& p) { return p.pid == pid && p.console == console; });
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

        const pid_t console = ForkEndingWithParent();
        if (console < 0)
            return "could not fork the console process";
        if (console == 0) {
            char entry[] = "TOLVEX_CONSOLE=C:\\TOLVEX\\QUORIX.EXE";
            char* const env[] = {entry, nullptr};
            char* const argv[] = {const_cast<char*>("sleep"), const_cast<char*>("30"), nullptr};
            ::execve("/bin/sleep", argv, env);
            ::_exit(127);
        }
        bool found = false;
        for (int i = 0; i < 500 && !found; ++i) {
            found = Lists(console, QStringLiteral("C:\\TOLVEX\\QUORIX.EXE"));
            if (!found)
                QThread::msleep(10);
        }
        KillAndReap(console);
        return found ? std::string() : "the user's own console process was not listed";
    });
    if (verdict.refused)
        GTEST_SKIP() << verdict.failure;
    EXPECT_EQ(verdict.failure, "");
}

}  // namespace
