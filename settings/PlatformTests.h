#pragma once

#include <QString>

class SystemInfo;

// Tests of the setup kit's platform flags; each bit test asks the system once.
bool IsPlatformBit0(SystemInfo& system);
bool IsPlatformBit1(SystemInfo& system);
// Either bit set: a platform the engine runs on.
bool IsSupportedPlatform(SystemInfo& system);
// The version word's major and minor version as "4.10", with the user's decimal separator.
QString WinVersionText(SystemInfo& system);
