#pragma once

#include <functional>
#include <string>

#include <sys/types.h>

// The user an ordinary-user test runs as when the tests run as root: nobody.
constexpr uid_t kOrdinaryUid = 65534;

// Runs body in a child process as an ordinary user: as root the child first drops to
// kOrdinaryUid (its group too, no supplementary groups); otherwise it keeps the test's user.
// body gives its verdict: empty when every check held, else what failed. Gives that verdict, or
// what went wrong with the child.
std::string AsOrdinaryUser(const std::function<std::string()>& body);
