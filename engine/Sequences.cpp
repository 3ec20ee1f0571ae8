/*
 * Turns the lines of a sequence file into sequences. Next reads lines through the LineReader,
 * skips comment and empty lines, and gathers bases across lines until a line ends in a closing
 * digit. IsBase and IsClosing judge each character. lineNumber_ carries over from call to call, so
 * error messages give the line number within the whole file.
 */
#include "Sequences.h"

#include "EngineFailure.h"
#include "platform/Files.h"

namespace {

bool IsBase(QChar c)
{
    // Capitals and small letters are both accepted here; the bases are put in capitals only when
    // the sequence is returned.
    switch (c.toUpper().unicode()) {
    case 'A': case 'C': case 'G': case 'T':
        return true;
    default:
        return false;
    }
}

bool IsClosing(QChar c)
{
    return c == QLatin1Char('1') || c == QLatin1Char('2');
}

}  // namespace

SequenceReader::SequenceReader(LineReader& reader)
    : reader_(reader)
{
}

bool SequenceReader::Next(Sequence& sequence)
{
    QString bases;
    while (!reader_.AtEnd()) {
        const QString line = reader_.ReadLine();
        ++lineNumber_;
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        for (qsizetype i = 0; i < line.size(); ++i) {
            const QChar c = line[i];
            // A digit closes only as a line's last character. Lines "acg" and "TT1" give "ACGTT"
            // with closing '1', while "AC1G" raises at the '1' through IsBase.
            if (IsClosing(c) && i == line.size() - 1) {
                if (bases.isEmpty())
                    throw EngineFailure{QStringLiteral("Empty sequence in line %1").arg(lineNumber_)};
                sequence.bases = bases.toUpper();
                sequence.closing = c;
                return true;
            }
            if (!IsBase(c))
                throw EngineFailure{QStringLiteral("Character \"%1\" in line %2 is not A, C, G or T")
                                        .arg(QString(c)).arg(lineNumber_)};
            bases += c;
        }
    }
    // Bases left at the end of the file had no closing line.
    if (!bases.isEmpty())
        throw EngineFailure{QStringLiteral("The last sequence has no closing 1 or 2")};
    return false;
}
