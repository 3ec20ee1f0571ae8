/*
 * Implements the wait on the Clock interface, measuring from a single start reading so that time
 * spent handling events counts toward the wait.
 */
#include "Clock.h"

#include <algorithm>

namespace {
constexpr qint64 YieldStepMs = 20;
}

void WaitElapsed(Clock& clock, qint64 ms, bool yield)
{
    const qint64 start = clock.ElapsedMs();
    for (;;) {
        if (yield)
            clock.DoEvents();
        const qint64 left = ms - (clock.ElapsedMs() - start);
        if (left <= 0)
            return;
        // A yielding 50 ms wait sleeps about 20, 20 and then 10 ms, handling events before each
        // sleep.
        clock.Sleep(yield ? std::min(left, YieldStepMs) : left);
    }
}
