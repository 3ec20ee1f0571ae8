/*
 * Tests bits of the platform flags and formats the version word, asking SystemInfo again on every
 * call.
 */
#include "settings/PlatformTests.h"

#include "platform/SystemInfo.h"

bool IsPlatformBit0(SystemInfo& system)
{
    return (system.GetWinPlatform() & 1) != 0;
}

bool IsPlatformBit1(SystemInfo& system)
{
    return (system.GetWinPlatform() & 2) != 0;
}

bool IsSupportedPlatform(SystemInfo& system)
{
    const bool bit1 = IsPlatformBit1(system);
    const bool bit0 = IsPlatformBit0(system);
    return bit1 || bit0;
}

QString WinVersionText(SystemInfo& system)
{
    // The low byte is the major version and the next byte the minor: 0x0A04 gives 4 and 10, so
    // "4.10", or "4,10" with a comma separator.
    const quint32 word = system.GetVersion() & 0xFFFFu;
    const quint32 major = word % 256;
    const quint32 minor = word / 256;
    const double value = major + minor / 100.0;
    QString text = QString::number(value, 'f', 2);
    text.replace(QLatin1Char('.'), system.DecimalSeparator());
    return text;
}
