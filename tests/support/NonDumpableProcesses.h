#pragma once

#include <sys/types.h>

#include <vector>

// Processes of the calling user that are not dumpable, as ssh-agent makes itself, or as a process
// stays that changed its credentials without an exec: to an ordinary user their environ cannot be
// opened and their stat shows env_start 0. They live, asleep, until this object goes or the
// process that made them ends. pids() holds fewer than asked when one could not be started.
class NonDumpableProcesses {
public:
    explicit NonDumpableProcesses(int count);
    ~NonDumpableProcesses();
    NonDumpableProcesses(const NonDumpableProcesses&) = delete;
    NonDumpableProcesses& operator=(const NonDumpableProcesses&) = delete;

    const std::vector<pid_t>& pids() const { return pids_; }

private:
    std::vector<pid_t> pids_;
};
