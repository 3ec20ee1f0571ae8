/*
 * Writes and reads the engine's error log. Path and HeaderLines give the log's place and header,
 * and WriteHeader replaces the log with them. HasError opens the log and lets FindError read line
 * by line until the first line that MarksError accepts. An ASCII-compatible reader is scanned as
 * raw bytes, any other as decoded lines, and both MarksError overloads apply the same rule.
 */
#include "ErrorLog.h"

#include "EngineContract.h"
#include "platform/Files.h"

namespace ErrorLog {

QString Path(const QString& progDir)
{
    return progDir + QLatin1Char('\\') + Engine::ErrorLogFile();
}

QStringList HeaderLines(const QString& releaseText, const QString& date, const QString& supportAddress)
{
    return {
        QStringLiteral("; Error Logfile created by Tolvex for Windows"),
        QStringLiteral("; Version : ") + releaseText,
        QStringLiteral("; Date    : ") + date,
        QStringLiteral("; Please report any bug via e-mail to : ") + supportAddress,
    };
}

void WriteHeader(Files& files, const QString& path, const QStringList& lines)
{
    auto writer = files.OpenReplace(path);
    for (const QString& line : lines)
        writer->WriteLine(line);
    writer->Close();
}

bool MarksError(QStringView line)
{
    // Only the text up to the first "]" is compared: "[Error] disk full" passes, "[error] x" fails
    // on case and "x[Error]" fails because its prefix is longer.
    const qsizetype close = line.indexOf(QLatin1Char(']'));
    return close >= 0 && line.left(close + 1) == Engine::ErrorMark();
}

bool MarksError(QByteArrayView rawLine)
{
    const qsizetype close = rawLine.indexOf(']');
    // The mark is converted to bytes once, on the first call.
    static const QByteArray mark = Engine::ErrorMark().toLatin1();
    return close >= 0 && rawLine.first(close + 1) == QByteArrayView(mark);
}

bool FindError(LineReader& reader)
{
    // Raw lines spare decoding every line of the log.
    if (reader.AsciiCompatible()) {
        QByteArrayView line;
        while (reader.ReadRawLine(line))
            if (MarksError(line))
                return true;
        return false;
    }
    while (!reader.AtEnd()) {
        const QString line = reader.ReadLine();
        if (MarksError(QStringView(line)))
            return true;
    }
    return false;
}

bool HasError(Files& files, const QString& path)
{
    auto reader = files.OpenInput(path);
    const bool found = FindError(*reader);
    // Closing also follows an early match, since FindError only returns its result.
    reader->Close();
    return found;
}

}  // namespace ErrorLog
