#pragma once

#include <QtGlobal>

// Elapsed time and the event loop.
class Clock {
public:
    virtual ~Clock() = default;

    // Milliseconds on a monotonic clock.
    virtual qint64 ElapsedMs() = 0;
    // Sleeps for ms milliseconds; handles no event.
    virtual void Sleep(qint64 ms) = 0;
    // DoEvents: handles the events that are pending (repaints) and returns.
    virtual void DoEvents() = 0;
};

// Waits at least ms milliseconds, measured on the clock, sleeping in short steps. A yielding wait
// handles pending events at least once and after every step; a wait that does not yield handles none.
void WaitElapsed(Clock& clock, qint64 ms, bool yield);
