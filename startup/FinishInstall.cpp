/*
 * Finishes the installation in two steps. It writes the three final settings lines under the final
 * settings file name. It then streams the uninstall log through RewriteUninstallLine into a second
 * file, which is renamed over the original.
 */
#include "startup/FinishInstall.h"

#include "platform/Platform.h"
#include "settings/SettingsFile.h"
#include "startup/UninstallLog.h"

namespace {
void WriteFinalSettings(Files& files, const ProgramSettings& settings)
{
    const std::unique_ptr<LineWriter> writer = files.OpenReplace(SettingsFile::Path(files, SettingsFile::FinalFileName));
    for (const QString& line : FinalSettingsLines(settings))
        writer->WriteLine(line);
    writer->Close();
}

void RewriteUninstallLog(Files& files, const QString& folder)
{
    const QString log = folder + UninstallLogFile::Name;
    const QString rewritten = folder + UninstallLogFile::Rewritten;
    {
        const std::unique_ptr<LineReader> reader = files.OpenInput(log);
        const std::unique_ptr<LineWriter> writer = files.OpenOutput(rewritten);
        while (!reader->AtEnd())
            writer->WriteLine(RewriteUninstallLine(reader->ReadLine()));
        reader->Close();
        writer->Close();
    }
    files.RenameFile(rewritten, log);
}
}  // namespace

void FinishInstall(Platform& platform, ProgramSettings& settings)
{
    // Adds the trailing "\" so that folder plus file name forms the log paths.
    if (!settings.InstallPath.endsWith(QLatin1Char('\\')))
        settings.InstallPath.append(QLatin1Char('\\'));
    WriteFinalSettings(platform.files, settings);
    RewriteUninstallLog(platform.files, settings.InstallPath);
}
