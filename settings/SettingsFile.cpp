/*
 * Builds the settings file path in the Windows directory and the final settings lines, each a key
 * padded to KeyWidth followed by its value.
 */
#include "settings/SettingsFile.h"

#include "settings/TextHelpers.h"

namespace {
QString Entry(const QString& key, const QString& value)
{
    return key.leftJustified(SettingsFile::KeyWidth, QLatin1Char(' ')) + value;
}
}  // namespace

QString SettingsFile::Path(Files& files, const QString& name)
{
    const QString folder = WindowsFolder(files);
    return (folder.isEmpty() ? QStringLiteral("\\") : folder) + name;
}

QStringList FinalSettingsLines(const ProgramSettings& settings)
{
    QString folder = settings.InstallPath;
    if (!folder.endsWith(QLatin1Char('\\')))
        folder.append(QLatin1Char('\\'));
    // With InstallPath "C:\APP" or "C:\APP\", ProgDir becomes "C:\APP" and MatDir becomes
    // "C:\APP\Library".
    return {
        Entry(SettingsFile::VersionKey, settings.ReleaseText),
        Entry(SettingsFile::ProgDirKey, folder.chopped(1)),
        Entry(SettingsFile::MatDirKey, folder + QStringLiteral("Library")),
    };
}
