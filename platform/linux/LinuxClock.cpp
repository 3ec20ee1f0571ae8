/*
 * Counts milliseconds since construction with QElapsedTimer and sleeps with nanosleep, resuming
 * with the time left after a signal.
 */
#include "LinuxClock.h"

#include <QCoreApplication>

#include <cerrno>
#include <ctime>

LinuxClock::LinuxClock()
{
    timer_.start();
}

qint64 LinuxClock::ElapsedMs()
{
    return timer_.elapsed();
}

void LinuxClock::Sleep(qint64 ms)
{
    if (ms <= 0)
        return;
    struct timespec left {};
    left.tv_sec = static_cast<time_t>(ms / 1000);
    left.tv_nsec = static_cast<long>(ms % 1000) * 1'000'000L;
    while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
    }
}

void LinuxClock::DoEvents()
{
    // Without an application object there is no event loop to run.
    if (QCoreApplication::instance())
        QCoreApplication::processEvents();
}
