#pragma once

#include <QString>
#include <QStringList>

// What the front end fixes of the engine "Quorix.exe": its files, how it is started, how its
// window is recognised and which result files it leaves.
namespace Engine {

inline QString ProgramFile() { return QStringLiteral("Quorix.exe"); }
inline QString ParameterFile() { return QStringLiteral("inp.par"); }
inline QString ErrorLogFile() { return QStringLiteral("Error.log"); }
inline QString ErrorMark() { return QStringLiteral("[Error]"); }
inline QStringList ResultExtensions() { return {QStringLiteral("ali"), QStringLiteral("mat"), QStringLiteral("sel")}; }

// The program as it heads the command line: the short program directory and "\QUORIX.EXE".
QString Program(const QString& shortProgDir);
// The whole command line: program, blank, the quoted input path, blank, identification, blank,
// description.
QString CommandLine(const QString& shortProgDir, const QString& inputPath, const QString& identification,
                    const QString& description);
// The same as an argument list that is never split again: input path, identification,
// description (either of the last two may be empty and stays in its place).
QStringList Arguments(const QString& inputPath, const QString& identification, const QString& description);
// The engine window's title: dir + "\QUORIX.EXE" with platform bit 0, else "QUORIX".
QString WindowTitle(bool platformBit0, const QString& dir);
// The result files' stem: the input file's title up to and including its first "."; "" without one.
QString ResultStem(const QString& inputTitle);

}  // namespace Engine
