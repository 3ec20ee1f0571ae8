/*
 * Wraps the POSIX open, stat, write, fsync and close steps for regular host files and turns each
 * failure into an AppError through RaiseHostError. The open functions pass O_NONBLOCK and check
 * the file type with fstat before clearing the flag, so opening a FIFO does not wait for its other
 * end. WriteAll and SyncAndClose consult the FaultHook before touching the fd, which lets callers
 * inject an errno at chosen byte counts.
 */
#include "HostFile.h"

#include "HostErrors.h"
#include "platform/AppError.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace HostFile {
namespace {
QByteArray Native(const QString& hostPath)
{
    return QFile::encodeName(hostPath);
}

void RequireRegularFd(int fd, const QString& hostPath)
{
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        // errno is saved first because close may overwrite it.
        const int error = errno;
        ::close(fd);
        RaiseHostError(error, hostPath);
    }
    // The fd is closed before raising, since the caller never receives it.
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        RaiseError(Err::PathFileAccess, hostPath + QStringLiteral(": not a regular file"));
    }
}

void ClearNonBlocking(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
}

void AskHook(int error, const QString& hookPath)
{
    if (error != 0)
        RaiseHostError(error, hookPath);
}
}  // namespace

int OpenRegularForRead(const QString& hostPath)
{
    const int fd = ::open(Native(hostPath).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        RaiseHostError(errno, hostPath);
    RequireRegularFd(fd, hostPath);
    // O_NONBLOCK is cleared only after the regular-file check, so later reads on the file block
    // normally.
    ClearNonBlocking(fd);
    return fd;
}

void RequireRegularOrMissing(const QString& hostPath)
{
    struct stat st {};
    if (::stat(Native(hostPath).constData(), &st) == 0) {
        if (!S_ISREG(st.st_mode))
            RaiseError(Err::PathFileAccess, hostPath + QStringLiteral(": not a regular file"));
    } else if (errno != ENOENT) {
        RaiseHostError(errno, hostPath);
    }
}

int OpenForWrite(const QString& hostPath, unsigned mode)
{
    // This check runs before O_TRUNC, so a device or FIFO is refused before it is opened. The
    // fstat after the open catches a path that was swapped in between.
    RequireRegularOrMissing(hostPath);
    const int fd = ::open(Native(hostPath).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, mode);
    if (fd < 0)
        RaiseHostError(errno, hostPath);
    RequireRegularFd(fd, hostPath);
    ClearNonBlocking(fd);
    return fd;
}

QString FollowLink(const QString& hostPath)
{
    struct stat st {};
    // lstat sees the link itself, so a path that is missing or is not a link comes back unchanged.
    if (::lstat(Native(hostPath).constData(), &st) != 0 || !S_ISLNK(st.st_mode))
        return hostPath;
    // canonicalFilePath is empty when the link's target does not exist, so a dangling link is
    // returned as it is.
    const QString target = QFileInfo(hostPath).canonicalFilePath();
    return target.isEmpty() ? hostPath : target;
}

int CreateTempBeside(const QString& targetHostPath, QString& tempPath)
{
    const qsizetype slash = targetHostPath.lastIndexOf(QLatin1Char('/'));
    // For "/d/report.txt" the folder is "/d/" and the name is "report.txt". The loop then tries
    // names like "/d/.report.txt.new-" followed by a base-36 random number.
    const QString folder = targetHostPath.left(slash + 1);
    const QString name = targetHostPath.mid(slash + 1).left(100);
    struct stat old {};
    const bool hasOld = ::stat(Native(targetHostPath).constData(), &old) == 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        tempPath = folder + QLatin1Char('.') + name + QStringLiteral(".new-")
                   + QString::number(QRandomGenerator::global()->generate(), 36);
        // O_EXCL turns a name that already exists into EEXIST, which just means trying another
        // random name. After 100 collisions the loop ends with PathFileAccess.
        const int fd = ::open(Native(tempPath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666);
        if (fd >= 0) {
            // The old file's permission bits are copied so the replacement keeps them after the
            // rename. Without an old file the new one has 0666 less umask.
            if (hasOld)
                ::fchmod(fd, old.st_mode & 07777);
            return fd;
        }
        if (errno != EEXIST)
            RaiseHostError(errno, targetHostPath);
    }
    RaiseError(Err::PathFileAccess, targetHostPath + QStringLiteral(": no temporary name"));
}

void WriteAll(int fd, const char* data, qint64 size, qint64& written, const QString& hookPath,
              const LinuxFiles::FaultHook& hook)
{
    while (size > 0) {
        // With written 0, a 5-byte write goes out as a single byte. With written 40, min(5, 6)
        // equals size, so 4 bytes go and the last byte follows in another pass after the hook is
        // asked at 44.
        qint64 piece = size;
        if (hook.onWrite) {
            AskHook(hook.onWrite(hookPath, written), hookPath);
            // Small pieces, so that a fault meant for byte N strikes close to it.
            piece = std::min(size, 1 + written / 8);
            if (piece == size && size > 1)
                piece = size - 1;
        }
        const ssize_t put = ::write(fd, data, size_t(piece));
        if (put < 0) {
            // The retry goes back to the loop top, so the hook is asked again with the same
            // written count.
            if (errno == EINTR)
                continue;
            RaiseHostError(errno, hookPath);
        }
        // A zero-byte write is raised as an error; otherwise the loop would never advance.
        if (put == 0)
            RaiseError(Err::DeviceIO, hookPath + QStringLiteral(": nothing written"));
        data += put;
        size -= put;
        written += put;
    }
}

void SyncAndClose(int& fd, const QString& hookPath, const LinuxFiles::FaultHook& hook)
{
    // A hook error skips fsync, but the fd is still closed. The first error found is the one
    // raised.
    int error = hook.onClose ? hook.onClose(hookPath) : 0;
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    // EINTR from close is not counted as a failure; on Linux the descriptor is released either
    // way.
    if (::close(fd) != 0 && error == 0 && errno != EINTR)
        error = errno;
    // Setting fd to -1 even on failure lets a later CloseQuietly leave it alone instead of closing
    // it twice.
    fd = -1;
    if (error != 0)
        RaiseHostError(error, hookPath);
}

void CloseQuietly(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

void SyncFolderOf(const QString& hostPath)
{
    const qsizetype slash = hostPath.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash <= 0 ? QStringLiteral("/") : hostPath.left(slash);
    // Errors opening or syncing the folder are ignored.
    const int fd = ::open(Native(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace HostFile
