#pragma once

#include <QString>

class Files;

// A failure of the run, worded for the error log.
struct EngineFailure {
    QString what;
};

// Appends "[Error] what" as one line to the error log in the working directory. The log is
// rewritten as a whole (old lines first), so it is never left torn. False when it cannot be.
bool AppendErrorLine(Files& files, const QString& what);
