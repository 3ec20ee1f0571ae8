#pragma once

#include "settings/ProgramSettings.h"

struct Platform;

// Reads the settings file into settings: "[Installationspfad]" sets InstallPath (less one
// trailing "\") and InstallPending, "[Progdir]" sets ProgDir; other lines change nothing.
// When the file cannot be read it shows its message and ends the program.
void ReadSettings(Platform& platform, ProgramSettings& settings);
