/*
 * Splits a Windows command line in one pass. The program word comes first, with quotes but no
 * escapes. The remainder is then taken twice: whole as one file name, and as arguments under the
 * escape and quoting rules. SplitHostCommand is separate and simpler: it splits at spaces only.
 */
#include "CommandLine.h"

namespace {

bool IsBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Only space and tab are blanks; other whitespace stays part of a word.
qsizetype SkipBlanks(const QString& text, qsizetype at)
{
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    return at;
}

// The program word from at; leaves at behind it. No escapes apply to it.
QString ReadProgram(const QString& text, qsizetype& at)
{
    if (at < text.size() && text[at] == QLatin1Char('"')) {
        const qsizetype close = text.indexOf(QLatin1Char('"'), at + 1);
        // An unclosed quote makes the rest of the line the program.
        const qsizetype end = close < 0 ? text.size() : close;
        QString program = text.mid(at + 1, end - at - 1);
        // at moves behind the closing quote, so "a"b gives the program a and leaves b as the first
        // argument.
        at = close < 0 ? end : close + 1;
        return program;
    }
    const qsizetype start = at;
    while (at < text.size() && !IsBlank(text[at]))
        ++at;
    return text.mid(start, at - start);
}

// One argument word from at (at a non-blank); leaves at behind it.
QString ReadArgument(const QString& text, qsizetype& at)
{
    QString word;
    bool quoted = false;
    while (at < text.size()) {
        const QChar c = text[at];
        if (!quoted && IsBlank(c))
            break;
        if (c == QLatin1Char('\\')) {
            // The whole run of backslashes is counted first, because its meaning depends on what
            // follows it. Three backslashes and a quote give one backslash and a literal quote.
            // Two give one backslash, and the quote, left in place, toggles quoting on the next
            // pass.
            qsizetype slashes = 0;
            while (at < text.size() && text[at] == QLatin1Char('\\')) {
                ++slashes;
                ++at;
            }
            if (at < text.size() && text[at] == QLatin1Char('"')) {
                word += QString(slashes / 2, QLatin1Char('\\'));
                if (slashes % 2 == 1) {
                    word += QLatin1Char('"');
                    ++at;
                }
            } else {
                word += QString(slashes, QLatin1Char('\\'));
            }
            continue;
        }
        if (c == QLatin1Char('"')) {
            // Inside quotes a doubled quote is one literal quote and quoting stays on. Outside
            // quotes, "" opens and at once closes quoting and adds nothing.
            if (quoted && at + 1 < text.size() && text[at + 1] == QLatin1Char('"')) {
                word += QLatin1Char('"');
                at += 2;
                continue;
            }
            quoted = !quoted;
            ++at;
            continue;
        }
        word += c;
        ++at;
    }
    return word;
}

QString RestAsFileName(const QString& rest)
{
    // Only spaces are trimmed, so a trailing tab stays in the file name.
    qsizetype end = rest.size();
    while (end > 0 && rest[end - 1] == QLatin1Char(' '))
        --end;
    QString name = rest.left(end);
    // Only one outer pair is removed: "a b" gives a b. A lone quote is kept, since the pair needs
    // two characters.
    if (name.size() >= 2 && name.startsWith(QLatin1Char('"')) && name.endsWith(QLatin1Char('"')))
        name = name.mid(1, name.size() - 2);
    return name;
}

}  // namespace

SplitCommand SplitCommandLine(const QString& commandLine)
{
    SplitCommand split;
    qsizetype at = SkipBlanks(commandLine, 0);
    split.program = ReadProgram(commandLine, at);
    at = SkipBlanks(commandLine, at);
    // rest starts where the arguments start, so a line with only a program gives an empty rest and
    // no arguments.
    split.rest = RestAsFileName(commandLine.mid(at));
    while (at < commandLine.size()) {
        split.arguments << ReadArgument(commandLine, at);
        at = SkipBlanks(commandLine, at);
    }
    return split;
}

QStringList SplitHostCommand(const QString& setting)
{
    // Here quotes mean nothing and tabs do not separate words; runs of spaces give no empty words.
    return setting.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}
