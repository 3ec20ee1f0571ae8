/*
 * Moves short text between a test and a child it forked. WriteAll and ReadByte retry calls cut
 * short by a signal (EINTR). ReadToEnd polls against a steady_clock deadline, so a child that
 * neither writes nor closes cannot block the test.
 */
#include "tests/support/PipeText.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <poll.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

int MillisecondsLeft(Clock::time_point until)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
    // poll takes an int count of milliseconds: a deadline already past gives 0, which polls
    // without waiting, and a far one is clamped to INT_MAX.
    return static_cast<int>(std::clamp<long long>(left, 0, INT_MAX));
}

}  // namespace

bool ReadByte(int fd, char& byte)
{
    for (;;) {
        const ssize_t n = ::read(fd, &byte, 1);
        if (n < 0 && errno == EINTR)
            continue;
        return n == 1;
    }
}

void WriteAll(int fd, const std::string& text)
{
    for (std::size_t done = 0; done < text.size();) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += static_cast<std::size_t>(n);
    }
}

bool ReadToEnd(int fd, Clock::time_point until, std::string& text)
{
    char buffer[512];
    for (;;) {
        pollfd ready{fd, POLLIN, 0};
        const int polled = ::poll(&ready, 1, MillisecondsLeft(until));
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled == 0)
            return false;
        // A poll error counts as the end of the text; only a poll that timed out gives false.
        if (polled < 0)
            return true;
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return true;
        text.append(buffer, static_cast<std::size_t>(n));
    }
}
