#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include <sys/types.h>

// The user an ordinary-user test runs as when the tests run as root: nobody.
constexpr uid_t kOrdinaryUid = 65534;

// What a check run as an ordinary user gave.
struct OrdinaryUserVerdict {
    // The system refused the drop to kOrdinaryUid (a user namespace without that user): the check
    // did not run, and failure says why.
    bool refused = false;
    // Empty when every check held; else what failed, or what went wrong with the child.
    std::string failure;
};

// Runs body in a child process as an ordinary user: as root the child first drops to
// kOrdinaryUid (its group too, no supplementary groups); otherwise it keeps the test's user. The
// child ends with the process that started it. body gives its verdict: empty when every check
// held, else what failed. A child still running at the deadline is killed and reaped.
OrdinaryUserVerdict AsOrdinaryUser(const std::function<std::string()>& body,
                                   std::chrono::seconds deadline = std::chrono::seconds(60));

// The calling process gets SIGKILL when parent ends, and ends at once when parent has ended
// already. Called first thing in a forked child, and again in the ordinary-user child after the
// drop: a change of user clears the parent-death signal. That signal follows the thread that
// forked the child, not its process: it fires when that thread ends, even while the process lives.
void EndWithParent(pid_t parent);
// Forks a child that calls EndWithParent first thing; gives fork()'s result. Called from the
// test's main thread, which lives as long as every child it forks.
pid_t ForkEndingWithParent();
// Kills a child and reaps it; gives its wait status. A pid of 0 or less is no child's: nothing is
// signalled and nothing given, as when the child cannot be waited for.
std::optional<int> KillAndReap(pid_t child);
