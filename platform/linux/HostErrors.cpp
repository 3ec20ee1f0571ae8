/*
 * Maps host errno values to the application's error numbers and raises them with the strerror text
 * appended to the host path.
 */
#include "HostErrors.h"

#include "platform/AppError.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>

int ErrorNumberForErrno(int error)
{
    switch (error) {
    case ENOENT: return Err::FileNotFound;
    case ENOTDIR:
    case ELOOP: return Err::PathNotFound;
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY: return Err::PermissionDenied;
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return Err::DiskFull;
    case ENAMETOOLONG: return Err::BadFileName;
    case EISDIR:
    case EEXIST:
    case ENOTEMPTY:
    case ENXIO:
    case ENODEV:
    case EBUSY: return Err::PathFileAccess;
    default: return Err::DeviceIO;
    }
}

bool ParentFolderExists(const QString& hostPath)
{
    const qsizetype slash = hostPath.lastIndexOf(QLatin1Char('/'));
    // For "/data" the slash is at 0 and the parent is "/". A path with no slash also gives "/".
    const QString parent = slash <= 0 ? QStringLiteral("/") : hostPath.left(slash);
    struct stat st {};
    return ::stat(QFile::encodeName(parent).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

void RaiseHostError(int error, const QString& hostPath)
{
    int number = ErrorNumberForErrno(error);
    // ENOENT alone cannot tell a missing file from a missing folder on the way, so the parent
    // folder is checked.
    if (error == ENOENT && !ParentFolderExists(hostPath))
        number = Err::PathNotFound;
    RaiseError(number, hostPath + QStringLiteral(": ") + QString::fromLocal8Bit(std::strerror(error)));
}
