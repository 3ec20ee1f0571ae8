#pragma once

#include <QString>

struct Platform;

// Makes and enters, one level at a time, every folder of path ("C:\A\B\", the last "\" may be
// missing). A folder that exists already is no failure. On failure it shows its message and gives
// false; the current drive and directory stay where the last good step left them. The pointer
// is the default on return.
bool MakeDirPath(Platform& platform, QString path);
