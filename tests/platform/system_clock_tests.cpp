/*
 * Checks LinuxClock against real time: Sleep blocks for at least its length without running queued
 * Qt events, DoEvents then runs them, and WaitElapsed waits at least the asked time, with or
 * without yielding, yet well under a second.
 */
#include "platform/linux/LinuxClock.h"

#include <QCoreApplication>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

TEST(HostClock, sleepLastsAtLeastItsTimeAndHandlesNoEvent)
{
    LinuxClock clock;
    bool handled = false;
    QTimer::singleShot(0, [&] { handled = true; });
    const qint64 start = clock.ElapsedMs();
    clock.Sleep(60);
    EXPECT_GE(clock.ElapsedMs() - start, 60);
    EXPECT_FALSE(handled);
    clock.DoEvents();
    EXPECT_TRUE(handled);
}

TEST(HostClock, waitsMeasureOnTheClock)
{
    LinuxClock clock;
    for (const bool yield : {false, true}) {
        const qint64 start = clock.ElapsedMs();
        WaitElapsed(clock, 120, yield);
        EXPECT_GE(clock.ElapsedMs() - start, 120) << yield;
        EXPECT_LT(clock.ElapsedMs() - start, 1000) << yield;
    }
}

}  // namespace
