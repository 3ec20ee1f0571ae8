#pragma once

#include <QString>
#include <QStringList>

class Files;

// What the stand-in installer lays out, and where from.
struct InstallOptions {
    QString folder = QStringLiteral("C:\\TOLVEX\\");  // the installation folder, a full Windows path
    QString engineFile;                               // host path of Quorix.exe
    QString assetsDir;                                // host folder with inp.par, the documents, library/, samples/
};

// Lays out a fresh installation as a setup kit leaves it: the settings file's first version in
// the Windows directory, the engine and its files, the matrices, the samples in "SAMPLES\" and the
// uninstall log naming every installed file. Gives the installed files' Windows paths.
// Raises AppError on the first failure.
QStringList LayOutInstallation(Files& files, const InstallOptions& options);
