#pragma once

#include "settings/ProgramSettings.h"

#include <QString>
#include <QStringList>

class Files;

// The settings file: its name, its keys and the lines of its final form, shared by its reader
// and its writer.
namespace SettingsFile {
inline const QString FileName = QStringLiteral("Pendrel.ini");
// The name as installation completion writes it; names compare without regard to case.
inline const QString FinalFileName = QStringLiteral("PENDREL.ini");

inline const QString InstallPathKey = QStringLiteral("[Installationspfad]");
inline const QString ProgDirKey = QStringLiteral("[Progdir]");
inline const QString MatDirKey = QStringLiteral("[Matdir]");
inline const QString VersionKey = QStringLiteral("[Versionsnummer]");

// Keys of the final form are padded with blanks to this width; the value follows directly.
constexpr int KeyWidth = 19;

// name in the Windows directory; "\" + name when the system gives no Windows directory.
QString Path(Files& files, const QString& name = FileName);
}  // namespace SettingsFile

// The three lines of the final form: the release, the program directory (the installation folder
// without its trailing "\") and the Library folder in the installation folder.
QStringList FinalSettingsLines(const ProgramSettings& settings);
