/*
 * Turns Windows filter text into Qt name filters, and tests typed names for wildcards or completes
 * them with a default extension; each function works on its arguments alone.
 */
#include "FileFilter.h"

QStringList FilterPatterns(const QString& text)
{
    QStringList patterns;
    // " *.txt ; ;*.*" gives {"*.txt", "*"}: SkipEmptyParts drops ";;", and trimming drops parts of
    // blanks only.
    for (QString pattern : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        pattern = pattern.trimmed();
        if (pattern.isEmpty())
            continue;
        patterns.append(pattern == QStringLiteral("*.*") ? QStringLiteral("*") : pattern);
    }
    return patterns;
}

QList<FilterEntry> ParseFilter(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QList<FilterEntry> entries;
    // Only complete description and pattern pairs are read, so "A|*.a|B" gives one entry and a
    // trailing "|" adds none.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        FilterEntry entry{parts.at(i), FilterPatterns(parts.at(i + 1))};
        if (!entry.description.trimmed().isEmpty() && !entry.patterns.isEmpty())
            entries.append(entry);
    }
    return entries;
}

QStringList QtNameFilters(const QList<FilterEntry>& entries)
{
    if (entries.isEmpty())
        return {QStringLiteral("(*)")};
    QStringList filters;
    for (const FilterEntry& entry : entries)
        filters.append(entry.description + QStringLiteral(" (") + entry.patterns.join(QLatin1Char(' ')) +
                       QLatin1Char(')'));
    return filters;
}

bool IsNamePattern(const QString& name)
{
    return name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'));
}

QString WithDefaultExt(const QString& name, const QString& defaultExt)
{
    QString ext = defaultExt;
    if (ext.startsWith(QLatin1Char('.')))
        ext.remove(0, 1);
    // The last separator of either kind is used; with none the result is -1 and mid takes the
    // whole name.
    const qsizetype slash = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    const QString last = name.mid(slash + 1);
    // "dir.v2/song" with "seq" gives "dir.v2/song.seq"; "song.txt" and "dir/" stay unchanged.
    if (ext.isEmpty() || last.isEmpty() || last.contains(QLatin1Char('.')))
        return name;
    return name + QLatin1Char('.') + ext;
}
