#pragma once

#include "platform/Clock.h"

#include <QElapsedTimer>

// The host's monotonic clock; sleeps handle no event, DoEvents runs the pending ones.
class LinuxClock : public Clock {
public:
    LinuxClock();

    qint64 ElapsedMs() override;
    void Sleep(qint64 ms) override;
    void DoEvents() override;

private:
    QElapsedTimer timer_;
};
