#pragma once

#include <chrono>
#include <functional>
#include <string>

#include <sys/types.h>

// What a check run in a pid namespace of its own gave.
struct NamespaceVerdict {
    // The system refused what the check needs (the namespaces, a proc of their own, ns_last_pid):
    // the check did not run, and failure says why.
    bool refused = false;
    // Empty when every check held; else what failed, or what went wrong with the children.
    std::string failure;
};

// The /proc that a pid namespace's processes see.
enum class NamespaceProc {
    Inherited,  // the caller's, with the caller's pids
    Own,        // a fresh proc, in a mount namespace of its own: the namespace's pids
};

// Runs body as pid 1 of a pid namespace of its own, in a forked child that ends with the caller.
// The child and pid 1 each lead a session of their own, so that a signal to a process group or to
// every process reaches nothing outside. body's verdict comes back through a pipe; a namespace
// still running at the deadline is killed.
NamespaceVerdict InPidNamespace(const std::function<NamespaceVerdict()>& body, NamespaceProc proc,
                                std::chrono::seconds deadline = std::chrono::seconds(30));

// Makes pid the next pid of the caller's pid namespace, when it is free: the next process the
// namespace makes takes it. False, errno set, when ns_last_pid cannot be written.
bool NextPidIs(pid_t pid);
