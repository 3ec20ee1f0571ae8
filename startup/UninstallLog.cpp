/*
 * Rewrites one uninstall-log line so that a path naming a ".mat" or ".sel" file points into a
 * Library subfolder; every other line is returned unchanged.
 */
#include "startup/UninstallLog.h"

namespace {
bool NamesMatrixFile(const QString& line)
{
    return line.contains(QLatin1String(".mat"), Qt::CaseInsensitive)
           || line.contains(QLatin1String(".sel"), Qt::CaseInsensitive);
}
}  // namespace

QString RewriteUninstallLine(const QString& line)
{
    if (!NamesMatrixFile(line))
        return line;
    const qsizetype last = line.lastIndexOf(QLatin1Char('\\'));
    if (last < 0)
        return line;
    // The test matches anywhere in the line, not only at the end. Example: "C:\T\a.mat" gives
    // "C:\T\" + "Library\" + "a.mat", which is "C:\T\Library\a.mat".
    return line.left(last + 1) + QStringLiteral("Library\\") + line.mid(last + 1);
}
