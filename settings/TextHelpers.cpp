/*
 * Implements the string helpers and the Windows directory lookup through Files. WindowsFolder
 * passes what the system gives through StripAtNull and then AddBackslash.
 */
#include "settings/TextHelpers.h"

#include "platform/AppError.h"
#include "platform/Files.h"

namespace {
constexpr QChar Blank = QLatin1Char(' ');
constexpr QChar Backslash = QLatin1Char('\\');
}  // namespace

QString StripAtNull(const QString& text)
{
    const qsizetype nul = text.indexOf(QChar(0));
    return nul < 0 ? text : text.left(nul);
}

void AddBackslash(QString& path)
{
    qsizetype end = path.size();
    while (end > 0 && path.at(end - 1) == Blank)
        --end;
    if (end > 0 && path.at(end - 1) == Backslash)
        return;
    path.truncate(end);
    path.append(Backslash);
}

QVariant StrToVariant(const QString& text)
{
    return QVariant(text);
}

QString RemoveSpaces(QString& text)
{
    text.remove(Blank);
    return text;
}

QString WindowsFolder(Files& files)
{
    const QString directory = files.GetWindowsDirectory();
    // An empty answer returns "" here, before AddBackslash could turn it into "\".
    if (directory.isEmpty())
        return QString();
    QString folder = StripAtNull(directory);
    AddBackslash(folder);
    return StrToVariant(folder).toString();
}

QString GetShortPath(Files& files, const QString& path)
{
    const QString shortPath = files.GetShortPathName(path);
    // The path is passed along with the error.
    if (shortPath.isEmpty())
        RaiseError(Err::FileNotFound, path);
    return StripAtNull(shortPath);
}
