#pragma once

#include <QString>

struct Platform;

// Moves sourceFolder + name to targetFolder + name (each folder ends in "\"): a verified copy,
// replacing a file of that name, then the delete of the source. Every failure is shown in one
// message box; none reaches the caller. A failed copy deletes nothing.
void MoveFileTo(Platform& platform, const QString& sourceFolder, const QString& targetFolder, const QString& name);
// The same copy without the delete.
void CopyFileTo(Platform& platform, const QString& sourceFolder, const QString& targetFolder, const QString& name);
