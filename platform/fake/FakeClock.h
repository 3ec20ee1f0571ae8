#pragma once

#include "platform/Clock.h"

#include <functional>

// Time that moves only when the program sleeps.
class FakeClock : public Clock {
public:
    qint64 ElapsedMs() override { return now; }
    void Sleep(qint64 ms) override
    {
        now += ms;
        slept += ms;
        ++sleeps;
        if (onSleep)
            onSleep();
    }
    void DoEvents() override
    {
        ++yields;
        if (onYield)
            onYield();
    }

    qint64 now = 86'398'000;  // just before midnight, to show no wait depends on the time of day
    qint64 slept = 0;
    int sleeps = 0;
    int yields = 0;
    std::function<void()> onSleep;
    std::function<void()> onYield;
};
