// Feeds arbitrary bytes to the settings reader as "Pendrel.ini": it must read them or end the
// program through its message, never crash.
#include "platform/fake/FakeClock.h"
#include "platform/fake/FakePrograms.h"
#include "platform/fake/FakeSystem.h"
#include "platform/fake/FakeUserInterface.h"
#include "platform/linux/LinuxFiles.h"
#include "settings/ReadSettings.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static QTemporaryDir dir;
    static bool made = QDir(dir.path()).mkpath(QStringLiteral("c/WINDOWS"));
    (void)made;
    static LinuxFiles files(dir.path());
    {
        QFile ini(dir.path() + QStringLiteral("/c/WINDOWS/Pendrel.ini"));
        if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        ini.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    FakeUserInterface ui;
    FakeSystem system;
    FakeClock clock;
    FakePrograms programs;
    Platform platform{files, programs, system, clock, ui};
    ProgramSettings settings;
    try {
        ReadSettings(platform, settings);
    } catch (const ProgramEnded&) {
    }
    return 0;
}
