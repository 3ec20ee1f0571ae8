/*
 * Maps Windows-style paths onto host files under a drives root folder and carries out file
 * operations there. Each call parses the path against the current drive and that drive's current
 * folder, and resolves it through drives_ to a host path. It then works through HostFile steps or
 * POSIX calls and raises AppError with the application's error numbers. Replacements and copies go
 * through a temporary file renamed over the target. Deletes and renames consult faults_ first.
 * Wildcard operations read the folder with readdir and filter the entries by pattern, regular-file
 * type and DOS attributes.
 */
#include "LinuxFiles.h"

#include "CodePage.h"
#include "DosAttributes.h"
#include "FileLineReader.h"
#include "FileLineWriter.h"
#include "HostErrors.h"
#include "HostFile.h"
#include "Wildcard.h"
#include "platform/AppError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The attribute bits that keep a file out of a directory listing for ordinary files.
constexpr unsigned kNotOrdinary = DosAttribute::Hidden | DosAttribute::System;

QByteArray Native(const QString& hostPath)
{
    return QFile::encodeName(hostPath);
}

// stat follows symbolic links, so a link counts as whatever it points to.
bool StatFollow(const QString& hostPath, struct stat& st)
{
    return ::stat(Native(hostPath).constData(), &st) == 0;
}

bool IsRegularFile(const QString& hostPath)
{
    struct stat st {};
    return StatFollow(hostPath, st) && S_ISREG(st.st_mode);
}

bool IsFolder(const QString& hostPath)
{
    struct stat st {};
    return StatFollow(hostPath, st) && S_ISDIR(st.st_mode);
}

QString HostChild(const QString& folder, const QString& name)
{
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

// "/a/b" gives "/a", while "/a" and a path without a slash both give "/".
QString HostParent(const QString& hostPath)
{
    const qsizetype slash = hostPath.lastIndexOf(QLatin1Char('/'));
    return slash <= 0 ? QStringLiteral("/") : hostPath.left(slash);
}

bool LessIgnoringCase(const QString& a, const QString& b)
{
    // Names that are equal ignoring case fall back to the case-sensitive order, which keeps the
    // ordering total. For example, "A" sorts before "a".
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

// Closes an fd when the scope ends, unless released.
struct FdGuard {
    int fd;
    // CloseQuietly skips -1, so once SyncAndClose has closed the fd and set it to -1 the guard
    // does nothing.
    ~FdGuard() { HostFile::CloseQuietly(fd); }
};
}  // namespace

// drives_ receives the cleaned absolute root, not the argument as given.
LinuxFiles::LinuxFiles(QString drivesRoot, QString codePage)
    : drivesRoot_(QDir::cleanPath(QFileInfo(drivesRoot).absoluteFilePath())),
      drives_(drivesRoot_),
      text_(std::make_shared<const CodePage>(codePage))
{
    // The name is taken from the constructed CodePage, not from the argument.
    codePage_ = text_->Name();
}

LinuxFiles::~LinuxFiles() = default;

// TOLVEX_DRIVES wins when it is set. Otherwise the drives folder lies under XDG_DATA_HOME, or
// under ~/.local/share when that is unset.
QString LinuxFiles::DrivesRootFromEnvironment()
{
    const QString drives = qEnvironmentVariable("TOLVEX_DRIVES");
    if (!drives.isEmpty())
        return drives;
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty())
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return data + QStringLiteral("/tolvex/drives");
}

QString LinuxFiles::CodePageFromEnvironment()
{
    const QString name = qEnvironmentVariable("TOLVEX_CODEPAGE");
    // An unset or empty variable gives windows-1252.
    return name.isEmpty() ? QStringLiteral("windows-1252") : name;
}

WindowsPathParts LinuxFiles::Parse(const QString& path) const
{
    return ParseWindowsPath(path, currentDrive_, currentDirs_);
}

ResolvedPath LinuxFiles::Resolve(const QString& path) const
{
    return drives_.Resolve(Parse(path));
}

std::unique_ptr<LineReader> LinuxFiles::OpenInput(const QString& path)
{
    const ResolvedPath resolved = Resolve(path);
    const int fd = HostFile::OpenRegularForRead(resolved.host);
    // The reader takes ownership of the fd, so it is not closed here.
    return std::make_unique<FileLineReader>(fd, resolved.host, text_);
}

std::unique_ptr<LineWriter> LinuxFiles::OpenOutput(const QString& path)
{
    const ResolvedPath resolved = Resolve(path);
    const int fd = HostFile::OpenForWrite(resolved.host);
    // An empty temporary path makes the writer write in place. O_TRUNC has already emptied the
    // file by the time the writer exists.
    return std::make_unique<FileLineWriter>(fd, resolved.host, QString(), text_, faults_);
}

std::unique_ptr<LineWriter> LinuxFiles::OpenReplace(const QString& path)
{
    const ResolvedPath resolved = Resolve(path);
    // A path that resolves to a drive root has no file name to replace.
    if (resolved.windows.parts.isEmpty())
        RaiseError(Err::PathFileAccess, resolved.host);
    // The link is followed so that the rename replaces the file it points to rather than the link
    // itself.
    const QString target = HostFile::FollowLink(resolved.host);
    HostFile::RequireRegularOrMissing(target);
    if (!ParentFolderExists(target))
        RaiseError(Err::PathNotFound, target);
    QString temp;
    const int fd = HostFile::CreateTempBeside(target, temp);
    return std::make_unique<FileLineWriter>(fd, target, temp, text_, faults_);
}

QStringList LinuxFiles::MatchingFiles(const QString& hostFolder, const QString& pattern, unsigned excluded) const
{
    QStringList names;
    // A folder that cannot be opened yields no names rather than an error.
    DIR* dir = ::opendir(Native(hostFolder).constData());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        // The name is matched before any stat, so only matching entries cost a stat call.
        if (name == QLatin1String(".") || name == QLatin1String("..") || !WildcardMatch(pattern, name))
            continue;
        const QString host = HostChild(hostFolder, name);
        // IsRegularFile follows links, so a link to a regular file is listed. Any attribute bit in
        // excluded drops the entry.
        if (!IsRegularFile(host) || (DosAttributesOf(host) & excluded) != 0)
            continue;
        names.append(name);
    }
    ::closedir(dir);
    return names;
}

bool LinuxFiles::FileExists(const QString& path)
{
    try {
        WindowsPathParts parts = Parse(path);
        // A drive root is never a file.
        if (parts.parts.isEmpty())
            return false;
        // With a wildcard in the last part, the result is true when any file in the folder
        // matches; hidden and system files do not count.
        if (HasWildcard(parts.parts.last())) {
            const QString pattern = parts.parts.takeLast();
            return !MatchingFiles(drives_.Resolve(parts).host, pattern, kNotOrdinary).isEmpty();
        }
        const ResolvedPath resolved = drives_.Resolve(parts);
        return resolved.Exists() && IsRegularFile(resolved.host) && (DosAttributesOf(resolved.host) & kNotOrdinary) == 0;
    } catch (const AppError&) {
        return false;
    }
}

QStringList LinuxFiles::ListFiles(const QString& folder, const QString& pattern, bool includeHidden)
{
    QStringList names;
    try {
        // An empty folder means the current folder. includeHidden lets hidden files through, but
        // system files stay out either way.
        names = MatchingFiles(Resolve(folder.isEmpty() ? QStringLiteral(".") : folder).host, pattern,
                              includeHidden ? DosAttribute::System : kNotOrdinary);
    } catch (const AppError&) {
        return {};
    }
    // readdir gives no fixed order, so the names are sorted ignoring case.
    std::sort(names.begin(), names.end(), LessIgnoringCase);
    return names;
}

void LinuxFiles::CopyBytes(int sourceFd, int targetFd, const QString& targetHost)
{
    QByteArray buffer(FileLineReader::BufferSize, Qt::Uninitialized);
    qint64 read = 0;
    qint64 written = 0;
    for (;;) {
        const ssize_t got = ::read(sourceFd, buffer.data(), size_t(buffer.size()));
        if (got < 0) {
            if (errno == EINTR)
                continue;
            // Read failures on the source are raised under the target path, the same path the
            // fault hook sees.
            RaiseHostError(errno, targetHost);
        }
        if (got == 0)
            break;
        read += got;
        HostFile::WriteAll(targetFd, buffer.constData(), got, written, targetHost, faults_);
    }
    struct stat st {};
    // Both counts and the target's size must agree. For example, after reading 70000 bytes,
    // written and st_size must both be 70000, or the copy counts as incomplete.
    if (written != read || ::fstat(targetFd, &st) != 0 || st.st_size != written)
        RaiseError(Err::DeviceIO, targetHost + QStringLiteral(": copy incomplete"));
}

void LinuxFiles::CopyFile(const QString& source, const QString& target)
{
    const QString from = Resolve(source).host;
    // Only the target link is followed, so the rename replaces the file it points to.
    const QString to = HostFile::FollowLink(Resolve(target).host);
    FdGuard in{HostFile::OpenRegularForRead(from)};
    struct stat sourceStat {}, targetStat {};
    if (::fstat(in.fd, &sourceStat) != 0)
        RaiseHostError(errno, from);
    // The same device and inode mean the target is the source itself, perhaps reached by another
    // name or a link, so the copy is refused.
    if (StatFollow(to, targetStat) && targetStat.st_dev == sourceStat.st_dev && targetStat.st_ino == sourceStat.st_ino)
        RaiseError(Err::PermissionDenied, to + QStringLiteral(": copy onto itself"));
    // The copy goes to a temporary file beside the target and takes the target's place only when
    // it is whole, so a failed copy leaves an existing target as it was.
    HostFile::RequireRegularOrMissing(to);
    QString temp;
    FdGuard out{HostFile::CreateTempBeside(to, temp)};
    ::fchmod(out.fd, sourceStat.st_mode & 0777);
    try {
        // On any failure the temporary file is closed and removed. The input guard closes the
        // source on every exit.
        CopyBytes(in.fd, out.fd, to);
        HostFile::SyncAndClose(out.fd, to, faults_);
        if (::rename(Native(temp).constData(), Native(to).constData()) != 0)
            RaiseHostError(errno, to);
        HostFile::SyncFolderOf(to);
    } catch (const AppError&) {
        HostFile::CloseQuietly(out.fd);
        ::unlink(Native(temp).constData());
        throw;
    }
}

void LinuxFiles::DeleteOne(const QString& hostPath)
{
    struct stat st {};
    // lstat means a symbolic link is deleted itself, not what it points to.
    if (::lstat(Native(hostPath).constData(), &st) != 0)
        RaiseHostError(errno, hostPath);
    if (S_ISDIR(st.st_mode))
        RaiseError(Err::PathFileAccess, hostPath + QStringLiteral(": a folder"));
    // The fault hook may fail the delete before anything is removed.
    const int fault = faults_.onDelete ? faults_.onDelete(hostPath) : 0;
    if (fault != 0)
        RaiseHostError(fault, hostPath);
    if (::unlink(Native(hostPath).constData()) != 0)
        RaiseHostError(errno, hostPath);
}

void LinuxFiles::DeleteFile(const QString& path)
{
    WindowsPathParts parts = Parse(path);
    // Without a wildcard only one path is deleted, and a missing file is raised by lstat in
    // DeleteOne.
    if (parts.parts.isEmpty() || !HasWildcard(parts.parts.last())) {
        DeleteOne(drives_.Resolve(parts).host);
        return;
    }
    const QString pattern = parts.parts.takeLast();
    const QString folder = drives_.Resolve(parts).host;
    if (!IsFolder(folder))
        RaiseError(Err::PathNotFound, folder);
    const QStringList names = MatchingFiles(folder, pattern, kNotOrdinary);
    // No match raises FileNotFound with the pattern in the path.
    if (names.isEmpty())
        RaiseError(Err::FileNotFound, HostChild(folder, pattern));
    // Files are deleted in listing order, so a failure partway through leaves the earlier
    // deletions done.
    for (const QString& name : names)
        DeleteOne(HostChild(folder, name));
}

void LinuxFiles::RenameFile(const QString& from, const QString& to)
{
    const ResolvedPath source = Resolve(from);
    const ResolvedPath target = Resolve(to);
    // Renaming across drives is refused, even when both drives share a host filesystem.
    if (source.windows.drive != target.windows.drive)
        RaiseError(Err::InvalidCall, source.host + QStringLiteral(" -> ") + target.host + QStringLiteral(": other drive"));
    struct stat sourceStat {}, targetStat {};
    if (::lstat(Native(source.host).constData(), &sourceStat) != 0)
        RaiseHostError(errno, source.host);
    QString targetHost = target.host;
    // A new spelling of the same name: take the name as written.
    if (::lstat(Native(targetHost).constData(), &targetStat) == 0 && targetStat.st_dev == sourceStat.st_dev
        && targetStat.st_ino == sourceStat.st_ino && !target.windows.parts.isEmpty())
        targetHost = HostChild(HostParent(targetHost), Parse(to).parts.last());
    // A rename removes the source name, so it consults the onDelete hook too.
    const int fault = faults_.onDelete ? faults_.onDelete(source.host) : 0;
    if (fault != 0)
        RaiseHostError(fault, source.host);
    if (::rename(Native(source.host).constData(), Native(targetHost).constData()) != 0)
        RaiseHostError(errno, targetHost);
    // Only the target's folder is synced.
    HostFile::SyncFolderOf(targetHost);
}

void LinuxFiles::MakeDirectory(const QString& path)
{
    const ResolvedPath resolved = Resolve(path);
    // The folder gets mode 0777 less umask. An existing folder gives EEXIST, which maps to
    // PathFileAccess.
    if (::mkdir(Native(resolved.host).constData(), 0777) != 0)
        RaiseHostError(errno, resolved.host);
}

void LinuxFiles::ChangeDirectory(const QString& path)
{
    const ResolvedPath resolved = Resolve(path);
    if (!IsFolder(resolved.host))
        RaiseError(Err::PathNotFound, resolved.host);
    // The current folder is stored per drive as backslash-joined parts without the drive. For
    // example, C:\A\B is stored as "A\B" under C.
    currentDirs_[resolved.windows.drive] = resolved.windows.parts.join(QLatin1Char('\\'));
}

void LinuxFiles::ChangeDrive(const QString& drive)
{
    if (drive.isEmpty())
        RaiseError(Err::InvalidCall, QStringLiteral("no drive"));
    // Only the first character counts, so "d:" and "D" name the same drive, which is stored in
    // uppercase.
    if (!drives_.DriveExists(drive[0]))
        RaiseError(Err::DeviceUnavailable, drive.left(1) + QStringLiteral(": no such drive"));
    currentDrive_ = drive[0].toUpper();
}

QString LinuxFiles::CurrentDirectory()
{
    // With drive C and stored folder "A\B", the parts are ["A", "B"]. An empty entry gives the
    // drive root.
    return JoinWindowsPath({currentDrive_, currentDirs_.value(currentDrive_).split(QLatin1Char('\\'), Qt::SkipEmptyParts)});
}

QString LinuxFiles::CurrentHostDirectory()
{
    try {
        return Resolve(CurrentDirectory()).host;
    } catch (const AppError&) {
        // When the current folder can no longer be resolved, the drives root is returned instead.
        return drivesRoot_;
    }
}

QString LinuxFiles::GetWindowsDirectory()
{
    try {
        // C:\WINDOWS is returned only when that folder exists on the C drive; otherwise the result
        // is empty.
        return IsFolder(Resolve(QStringLiteral("C:\\WINDOWS")).host) ? QStringLiteral("C:\\WINDOWS") : QString();
    } catch (const AppError&) {
        return {};
    }
}

QString LinuxFiles::GetShortPathName(const QString& path)
{
    try {
        const ResolvedPath resolved = Resolve(path);
        struct stat st {};
        // A path that does not exist gives an empty string. Otherwise the full Windows path is
        // returned with no shortening of names.
        if (!resolved.Exists() || !StatFollow(resolved.host, st))
            return {};
        return JoinWindowsPath(resolved.windows);
    } catch (const AppError&) {
        return {};
    }
}

QString LinuxFiles::FullPath(const QString& path)
{
    return JoinWindowsPath(Resolve(path).windows);
}

QString LinuxFiles::HostPath(const QString& path)
{
    return Resolve(path).host;
}

QString LinuxFiles::WindowsPath(const QString& hostPath)
{
    // An empty path or one containing a NUL character gives an empty result.
    if (hostPath.isEmpty() || hostPath.contains(QChar(0)))
        return {};
    return drives_.WindowsPathOf(hostPath);
}
