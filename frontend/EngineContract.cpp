/*
 * Builds the strings the front end and the engine share: the program path, the command line or
 * argument list, the window title and the result stem.
 */
#include "EngineContract.h"

namespace Engine {

QString Program(const QString& shortProgDir)
{
    return shortProgDir + QStringLiteral("\\QUORIX.EXE");
}

QString CommandLine(const QString& shortProgDir, const QString& inputPath, const QString& identification,
                    const QString& description)
{
    // Only the input path is quoted; identification and description go in exactly as given.
    return Program(shortProgDir) + QLatin1Char(' ') + QLatin1Char('"') + inputPath + QLatin1Char('"')
        + QLatin1Char(' ') + identification + QLatin1Char(' ') + description;
}

QStringList Arguments(const QString& inputPath, const QString& identification, const QString& description)
{
    return {inputPath, identification, description};
}

QString WindowTitle(bool platformBit0, const QString& dir)
{
    return platformBit0 ? dir + QStringLiteral("\\QUORIX.EXE") : QStringLiteral("QUORIX");
}

QString ResultStem(const QString& inputTitle)
{
    const qsizetype dot = inputTitle.indexOf(QLatin1Char('.'));
    // The stem keeps its dot: "seq.txt" gives "seq.", "a.b.c" gives "a." and "seq" gives "".
    return dot < 0 ? QString() : inputTitle.left(dot + 1);
}

}  // namespace Engine
