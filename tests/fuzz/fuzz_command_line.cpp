// Splits arbitrary text as a Windows command line: no input may crash, no word may hold a
// character the text did not, and a plain word list must split back into itself.
#include "platform/linux/CommandLine.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString line = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const SplitCommand split = SplitCommandLine(line);
    for (const QString& word : split.arguments)
        for (const QChar c : word)
            if (!line.contains(c))
                __builtin_trap();
    if (split.rest.size() > line.size() || split.program.size() > line.size())
        __builtin_trap();

    // Words of letters alone come back as they were.
    QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& w : words)
        for (const QChar c : w)
            if (!c.isLetterOrNumber())
                return 0;
    if (words.size() >= 1) {
        const SplitCommand again = SplitCommandLine(words.join(QLatin1Char(' ')));
        if (again.program != words.first() || again.arguments != words.mid(1))
            __builtin_trap();
    }
    (void)SplitHostCommand(line);
    return 0;
}
