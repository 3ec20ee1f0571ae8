/*
 * Reads the settings file line by line into ProgramSettings, keeping only the install path and
 * program directory entries. When opening or reading throws, it shows a message box and ends the
 * program.
 */
#include "settings/ReadSettings.h"

#include "platform/AppError.h"
#include "platform/Platform.h"
#include "settings/SettingsFile.h"

#include <new>

namespace {
struct Entry {
    QString key;
    QString value;
};

// The key is the line up to and including its first "]"; the value the rest less leading blanks.
bool ParseEntry(const QString& line, Entry& entry)
{
    // For example, "[Progdir]   C:\APP" gives the key "[Progdir]" and the value "C:\APP". A line
    // without "]" is skipped. Any text before the bracket stays in the key, so that key no longer
    // matches.
    const qsizetype bracket = line.indexOf(QLatin1Char(']'));
    if (bracket < 0)
        return false;
    entry.key = line.left(bracket + 1);
    qsizetype start = bracket + 1;
    while (start < line.size() && line.at(start) == QLatin1Char(' '))
        ++start;
    entry.value = line.mid(start);
    return true;
}

bool IsKey(const QString& key, const QString& wanted)
{
    return key.compare(wanted, Qt::CaseInsensitive) == 0;
}

void ApplyEntry(const Entry& entry, ProgramSettings& settings)
{
    // A later entry overwrites an earlier one, and a value "C:\APP\" is stored as "C:\APP".
    if (IsKey(entry.key, SettingsFile::InstallPathKey)) {
        settings.InstallPending = true;
        settings.InstallPath = entry.value;
        if (settings.InstallPath.endsWith(QLatin1Char('\\')))
            settings.InstallPath.chop(1);
    } else if (IsKey(entry.key, SettingsFile::ProgDirKey)) {
        settings.ProgDir = entry.value;
    }
}

void ReadEntries(Files& files, ProgramSettings& settings)
{
    auto reader = files.OpenInput(SettingsFile::Path(files));
    Entry entry;
    while (!reader->AtEnd()) {
        if (ParseEntry(reader->ReadLine(), entry))
            ApplyEntry(entry, settings);
    }
    reader->Close();
}

void FailAndEnd(Platform& platform)
{
    platform.ui.MsgBox(QStringLiteral("Can't read Inifile - Please check Pendri.ini  !"), Mb::Exclamation,
                       QStringLiteral("ERROR"));
    platform.system.EndProgram();
}
}  // namespace

void ReadSettings(Platform& platform, ProgramSettings& settings)
{
    bool failed = false;
    try {
        // The flag is reset first, so a file without the install path entry leaves it false.
        settings.InstallPending = false;
        ReadEntries(platform.files, settings);
    } catch (const AppError&) {
        failed = true;
    } catch (const std::bad_alloc&) {
        failed = true;
    }
    if (failed)
        FailAndEnd(platform);
}
