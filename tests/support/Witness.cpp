/*
 * Starts a child that holds SIGINT blocked and, for each byte poked into one pipe, answers on
 * another whether a SIGINT is pending. SIGINT is blocked before the fork and the old mask restored
 * after it, so the child inherits the block and the parent keeps its own mask. Interrupted writes
 * one poke and reads one answer; no answer means the child has ended.
 */
#include "tests/support/Witness.h"

#include "tests/support/OrdinaryUser.h"
#include "tests/support/PipeText.h"

#include <csignal>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

Witness::Witness()
{
    int poke[2];
    int answer[2];
    if (::pipe2(poke, O_CLOEXEC) != 0)
        return;
    if (::pipe2(answer, O_CLOEXEC) != 0) {
        ::close(poke[0]);
        ::close(poke[1]);
        return;
    }
    // Blocked from the fork on: no SIGINT can come before the child holds it.
    sigset_t interrupt;
    sigset_t before;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    pthread_sigmask(SIG_BLOCK, &interrupt, &before);
    pid_ = ForkEndingWithParent();
    if (pid_ == 0) {
        char byte = 0;
        while (ReadByte(poke[0], byte)) {
            sigset_t pending;
            sigpending(&pending);
            // A blocked SIGINT stays pending instead of ending the child, so sigpending shows
            // whether one arrived; the loop ends when the poke pipe closes.
            const char said = sigismember(&pending, SIGINT) == 1 ? 'I' : '-';
            (void)!::write(answer[1], &said, 1);
        }
        ::_exit(0);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    ::close(poke[0]);
    ::close(answer[1]);
    poke_ = poke[1];
    answer_ = answer[0];
}

Witness::~Witness()
{
    ::close(poke_);
    ::close(answer_);
}

std::optional<bool> Witness::Interrupted() const
{
    const char byte = 'x';
    if (::write(poke_, &byte, 1) != 1)
        return std::nullopt;
    char said = 0;
    if (!ReadByte(answer_, said))
        return std::nullopt;
    return said == 'I';
}

std::string SignalsThatReached(const Witness& witness, const std::string& who)
{
    const std::optional<bool> interrupted = witness.Interrupted();
    if (!interrupted)
        return who + " was ended";
    // A missing answer reads as "<who> was ended", and a live child with no SIGINT gives an empty
    // string.
    return *interrupted ? who + " got SIGINT" : std::string();
}
