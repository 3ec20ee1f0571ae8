#pragma once

#include <QString>
#include <QStringList>

class Clock;
class Files;

// One run of the engine in the working directory (the current directory of the current drive).
// arguments: input path, identification, description (the last two may be missing or empty);
// parameterFile: the Windows path of "inp.par". Raises EngineFailure on any failure, having
// left no result file.
void RunEngine(Files& files, Clock& clock, const QStringList& arguments, const QString& parameterFile);
