#pragma once

#include "settings/ProgramSettings.h"

struct Platform;

// The uninstall log in the installation folder, and the file its rewrite is written to first.
namespace UninstallLogFile {
inline const QString Name = QStringLiteral("St4unst.log");
inline const QString Rewritten = QStringLiteral("St4.log");
}  // namespace UninstallLogFile

// Completes the installation's files: writes the settings file in its final form (atomically),
// then rewrites the uninstall log so that its matrix lines point into "Library\". The rewrite
// goes to "St4.log", which is then renamed over the log, so the log is always whole. Catches no
// error. InstallPath ends in "\" afterwards.
void FinishInstall(Platform& platform, ProgramSettings& settings);
