#pragma once

#include <QString>

// The settings of the run: one instance from the start of the program to its end.
struct ProgramSettings {
    QString ProgDir;              // the program directory, without trailing "\"
    QString InstallPath;          // the installation folder
    bool InstallPending = false;  // the settings file marks installation completion as pending
    QString ReleaseText;          // " 2.2"
};
