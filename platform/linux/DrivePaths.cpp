/*
 * Maps Windows paths onto a host tree in which <root>/c holds C: and so on. ParseWindowsPath turns
 * text into a drive and a list of names, using the current folder of each drive. Resolve then
 * walks those names on disk, ignoring case, and WindowsPathOf goes the other way, from a host path
 * to a drive letter. Failures are raised with RaiseError, not returned.
 */
#include "DrivePaths.h"

#include "platform/AppError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <climits>
#include <dirent.h>
#include <sys/stat.h>

namespace {
// The limit is on the bytes of one name after host encoding, not on its characters.
constexpr qsizetype MaxNameBytes = NAME_MAX;

bool IsDriveLetter(QChar c)
{
    return (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('a') && c <= QLatin1Char('z'));
}

void AppendName(QStringList& parts, const QString& name)
{
    // Empty names come from doubled or trailing backslashes and are dropped, as is "."; a ".." at
    // the root stays at the root.
    if (name.isEmpty() || name == QLatin1String("."))
        return;
    if (name == QLatin1String("..")) {
        if (!parts.isEmpty())
            parts.removeLast();
        return;
    }
    if (QFile::encodeName(name).size() > MaxNameBytes)
        RaiseError(Err::BadFileName, name.left(40) + QStringLiteral("...: name too long"));
    parts.append(name);
}

void AppendAll(QStringList& parts, const QString& text)
{
    for (const QString& name : text.split(QLatin1Char('\\')))
        AppendName(parts, name);
}

bool IsDirectory(const QString& hostPath)
{
    struct stat st {};
    return ::stat(QFile::encodeName(hostPath).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool EntryExists(const QString& hostPath)
{
    struct stat st {};
    // lstat, so a symbolic link whose target is missing still counts as an entry and is not looked
    // up again by case.
    return ::lstat(QFile::encodeName(hostPath).constData(), &st) == 0;
}

QString Child(const QString& folder, const QString& name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

QString CleanAbsolute(const QString& hostPath)
{
    return QDir::cleanPath(QFileInfo(hostPath).absoluteFilePath());
}
}  // namespace

WindowsPathParts ParseWindowsPath(const QString& path, QChar currentDrive, const QMap<QChar, QString>& currentDirs)
{
    if (path.isEmpty())
        RaiseError(Err::BadFileNameOrNumber, QStringLiteral("empty path"));
    if (path.contains(QChar(0)))
        RaiseError(Err::BadFileName, QStringLiteral("NUL in path"));
    QString rest = path;
    // Slashes become backslashes before the drive test, so c:/x and c:\x parse alike.
    rest.replace(QLatin1Char('/'), QLatin1Char('\\'));
    WindowsPathParts result{currentDrive, {}};
    if (rest.size() >= 2 && rest[1] == QLatin1Char(':')) {
        if (!IsDriveLetter(rest[0]))
            RaiseError(Err::BadFileName, path);
        result.drive = rest[0].toUpper();
        rest = rest.mid(2);
    }
    // Without a leading backslash the path is relative: "C:x" starts at C:'s current folder, while
    // "\x" starts at the root of the current drive.
    if (!rest.startsWith(QLatin1Char('\\')))
        AppendAll(result.parts, currentDirs.value(result.drive));
    AppendAll(result.parts, rest);
    return result;
}

QString JoinWindowsPath(const WindowsPathParts& path)
{
    return QString(path.drive) + QStringLiteral(":\\") + path.parts.join(QLatin1Char('\\'));
}

QString FindEntryIgnoringCase(const QString& hostFolder, const QString& name)
{
    DIR* dir = ::opendir(QFile::encodeName(hostFolder).constData());
    if (!dir)
        return {};
    QString best;
    while (const dirent* entry = ::readdir(dir)) {
        const QString candidate = QFile::decodeName(entry->d_name);
        if (candidate == QLatin1String(".") || candidate == QLatin1String(".."))
            continue;
        // Among names that differ only in case, the smallest in QString order wins, so the choice
        // does not depend on the order readdir returns.
        if (candidate.compare(name, Qt::CaseInsensitive) == 0 && (best.isEmpty() || candidate < best))
            best = candidate;
    }
    ::closedir(dir);
    return best;
}

DriveMap::DriveMap(QString root) : root_(CleanAbsolute(root))
{
    canonicalRoot_ = QFileInfo(root_).canonicalFilePath();
}

bool DriveMap::DriveExists(QChar drive) const
{
    if (!IsDriveLetter(drive))
        return false;
    // Z: always exists, because it falls back to the host root.
    return drive.toUpper() == QLatin1Char('Z') || IsDirectory(Child(root_, QString(drive.toLower())));
}

QString DriveMap::DriveFolder(QChar drive) const
{
    if (!IsDriveLetter(drive))
        RaiseError(Err::DeviceUnavailable, QString(drive));
    const QString folder = Child(root_, QString(drive.toLower()));
    if (IsDirectory(folder))
        return folder;
    // Without a z folder of its own, Z: is the host root "/".
    if (drive.toUpper() == QLatin1Char('Z'))
        return QStringLiteral("/");
    RaiseError(Err::DeviceUnavailable, QString(drive.toUpper()) + QStringLiteral(": no such drive"));
}

ResolvedPath DriveMap::Resolve(const WindowsPathParts& path) const
{
    ResolvedPath result;
    result.windows.drive = path.drive;
    QString host = DriveFolder(path.drive);
    bool found = true;
    for (const QString& name : path.parts) {
        QString actual = name;
        // After the first missing name, no name below it can exist, so the rest are kept as
        // written and not looked up. For C:\Tolvex\New\a.seq, with tolvex on disk and New missing,
        // the parts are tolvex, New, a.seq and existing is 1.
        if (found) {
            if (!EntryExists(Child(host, name))) {
                actual = FindEntryIgnoringCase(host, name);
                if (actual.isEmpty()) {
                    actual = name;
                    found = false;
                }
            }
            if (found)
                ++result.existing;
        }
        result.windows.parts.append(actual);
        host = Child(host, actual);
    }
    result.host = host;
    return result;
}

QString DriveMap::WindowsPathOf(const QString& hostPath) const
{
    const QString path = CleanAbsolute(hostPath);
    // The root is tried as given and in canonical form, so a host path written through the
    // resolved root, without the root's symbolic links, still maps to its drive.
    for (const QString& root : {root_, canonicalRoot_}) {
        if (root.isEmpty() || !path.startsWith(root + QLatin1Char('/')))
            continue;
        QStringList parts = path.mid(root.size() + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts);
        // The first part must be one lowercase letter that names a folder: root/c/x gives C:\x.
        // The root itself, root/cc, or a plain file named c falls through.
        if (parts.isEmpty() || parts.first().size() != 1)
            continue;
        const QChar letter = parts.first()[0];
        if (letter < QLatin1Char('a') || letter > QLatin1Char('z') || !IsDirectory(Child(root, parts.first())))
            continue;
        parts.removeFirst();
        return JoinWindowsPath({letter.toUpper(), parts});
    }
    // When z has a folder of its own, the host root is no longer Z:, so a path outside every drive
    // has no Windows name.
    if (IsDirectory(Child(root_, QStringLiteral("z"))))
        return {};
    // Otherwise the whole host path hangs under Z:, so /etc/x gives Z:\etc\x.
    return JoinWindowsPath({QLatin1Char('Z'), path.split(QLatin1Char('/'), Qt::SkipEmptyParts)});
}
