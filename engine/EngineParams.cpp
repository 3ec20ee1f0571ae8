/*
 * Parses inp.par into EngineParams, starting from the struct's defaults. A key that is left out
 * keeps its default, and a key that is given twice takes its last value.
 */
#include "EngineParams.h"

#include "EngineFailure.h"
#include "platform/Files.h"

namespace {

// One day in milliseconds, the upper limit for delay_ms.
constexpr qint64 MaxDelayMs = 24LL * 3600 * 1000;

qint64 IntegerValue(const QString& key, const QString& value, qint64 low, qint64 high)
{
    bool ok = false;
    // Text around the digits or an empty value makes ok false, so "5ms" or "" fail. Base 10 reads
    // "010" as ten.
    const qint64 number = value.toLongLong(&ok, 10);
    if (!ok || number < low || number > high)
        throw EngineFailure{QStringLiteral("Bad value \"%1\" for %2 in inp.par").arg(value, key)};
    return number;
}

void ApplyParam(EngineParams& params, const QString& key, const QString& value)
{
    // Both keys go through IntegerValue, so a value out of range fails with the key as written in
    // the file.
    if (key.compare(QLatin1String("delay_ms"), Qt::CaseInsensitive) == 0)
        params.delayMs = IntegerValue(key, value, 0, MaxDelayMs);
    else if (key.compare(QLatin1String("min_sequences"), Qt::CaseInsensitive) == 0)
        params.minSequences = static_cast<int>(IntegerValue(key, value, 1, 1'000'000));
    else
        throw EngineFailure{QStringLiteral("Unknown parameter \"%1\" in inp.par").arg(key)};
}

}  // namespace

EngineParams ReadEngineParams(LineReader& reader)
{
    EngineParams params;
    while (!reader.AtEnd()) {
        const QString line = reader.ReadLine().trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) || line.startsWith(QLatin1Char('#')))
            continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0)
            throw EngineFailure{QStringLiteral("Line without \"=\" in inp.par: %1").arg(line)};
        // Only the first "=" splits the line, so "delay_ms = 1=2" gives the value "1=2", which
        // then fails as a number.
        ApplyParam(params, line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
    }
    return params;
}
