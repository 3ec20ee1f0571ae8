/*
 * Gives back system facts that a test sets in public fields; only GetWinPlatform counts its calls.
 * EndProgram sets ended before it throws ProgramEnded, so a test that catches the throw can still
 * check that the end was reached.
 */
#pragma once

#include "platform/ErrorGuard.h"
#include "platform/SystemInfo.h"

// System facts set by the test; EndProgram records the end and unwinds to the outermost guard.
class FakeSystem : public SystemInfo {
public:
    qint32 GetWinPlatform() override
    {
        ++platformCalls;
        return platformFlags;
    }
    quint32 GetVersion() override { return version; }
    bool AnotherInstanceRunning() override { return anotherInstance; }
    QString ShortDate() override { return date; }
    QChar DecimalSeparator() override { return decimalSeparator; }
    QString SupportAddress() override { return supportAddress; }
    [[noreturn]] void EndProgram() override
    {
        ended = true;
        throw ProgramEnded{};
    }

    qint32 platformFlags = 1;
    int platformCalls = 0;
    // By the version word's layout, 0x0A04 is major 4 in the low byte and minor 10 in the next.
    quint32 version = 0x0A04;
    bool anotherInstance = false;
    QString date = QStringLiteral("15.12.2026");
    QChar decimalSeparator = QLatin1Char('.');
    QString supportAddress = QStringLiteral("support@tolvex.example");
    bool ended = false;
};
