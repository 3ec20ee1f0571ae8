#pragma once

#include <optional>
#include <string>

#include <sys/types.h>

// A child of the caller, ending with it, that holds SIGINT blocked and answers each poke with
// whether one has come, until it is killed or the witness goes.
class Witness {
public:
    Witness();
    ~Witness();
    Witness(const Witness&) = delete;
    Witness& operator=(const Witness&) = delete;

    // The child's pid; -1 when it could not be started.
    pid_t pid() const { return pid_; }
    // Whether a SIGINT came; nullopt when the child does not answer: a signal that ends it reached
    // it before. A child with SIGKILL pending never returns from its read.
    std::optional<bool> Interrupted() const;
    bool Answers() const { return Interrupted().has_value(); }

private:
    pid_t pid_ = -1;
    int poke_ = -1;
    int answer_ = -1;
};

// What reached the witness: empty when it lives and had no SIGINT, else that it got one or ended.
std::string SignalsThatReached(const Witness& witness, const std::string& who);
