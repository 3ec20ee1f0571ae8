#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

class Files;
class LineReader;

// The engine's error log: the header the front end writes before each run, and the scan for the
// line that marks an engine error.
namespace ErrorLog {

// ProgDir + "\Error.log".
QString Path(const QString& progDir);

// The four header lines, without line ends.
QStringList HeaderLines(const QString& releaseText, const QString& date, const QString& supportAddress);

// Replaces the log at path with the header lines.
void WriteHeader(Files& files, const QString& path, const QStringList& lines);

// A line marks an engine error when its text up to and including its first "]" is "[Error]",
// case included.
bool MarksError(QStringView line);
bool MarksError(QByteArrayView rawLine);

// Reads lines until the first that marks an error; true when there is one.
bool FindError(LineReader& reader);

// Opens the log at path and scans it.
bool HasError(Files& files, const QString& path);

}  // namespace ErrorLog
