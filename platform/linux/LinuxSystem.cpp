/*
 * Answers host facts: platform flags and a support address from the environment, the kernel
 * version from uname, and the date and decimal separator from the system locale. It also keeps an
 * instance lock per drive tree, an exclusive flock on a file in the drive root. The only state is
 * lockFd_, open from the first successful AnotherInstanceRunning until destruction.
 */
#include "LinuxSystem.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/utsname.h>
#include <unistd.h>

qint32 ParsePlatformFlags(const QString& setting)
{
    bool ok = false;
    // Decimal after trimming: " 3 " gives 3, while "0x3" or "" gives 1.
    const qint32 flags = setting.trimmed().toInt(&ok, 10);
    return ok ? flags : 1;
}

quint32 VersionWordOfRelease(const QString& release)
{
    static const QRegularExpression numbers(QStringLiteral("^(\\d+)\\.(\\d+)"));
    const QRegularExpressionMatch match = numbers.match(release);
    if (!match.hasMatch())
        return 0;
    // Each part is masked to a byte: "6.1.0-18-amd64" gives 6 | 1 << 8 = 262.
    const quint32 major = match.captured(1).toUInt() & 0xFF;
    const quint32 minor = match.captured(2).toUInt() & 0xFF;
    return major | minor << 8;
}

LinuxSystem::LinuxSystem(QString drivesRoot)
    : drivesRoot_(std::move(drivesRoot))
{
}

LinuxSystem::~LinuxSystem()
{
    if (lockFd_ >= 0)
        ::close(lockFd_);
}

qint32 LinuxSystem::GetWinPlatform()
{
    return ParsePlatformFlags(qEnvironmentVariable("TOLVEX_WINPLATFORM"));
}

quint32 LinuxSystem::GetVersion()
{
    struct utsname names {};
    if (::uname(&names) != 0)
        return 0;
    return VersionWordOfRelease(QString::fromLocal8Bit(names.release));
}

bool LinuxSystem::AnotherInstanceRunning()
{
    // Once this object holds the lock, later calls report no other instance.
    if (lockFd_ >= 0)
        return false;
    QDir().mkpath(drivesRoot_);
    const QByteArray path = QFile::encodeName(QDir(drivesRoot_).filePath(LockFileName()));
    const int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;  // no lock to be had: nothing shows another instance either
    int rc;
    do {
        // Retried when a signal interrupts the call.
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // Only EWOULDBLOCK means another holder; any other failure reports no instance.
        const bool held = errno == EWOULDBLOCK;
        ::close(fd);
        return held;
    }
    lockFd_ = fd;
    return false;
}

QString LinuxSystem::ShortDate()
{
    return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat);
}

QChar LinuxSystem::DecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    // An empty decimal point falls back to '.'.
    return point.isEmpty() ? QLatin1Char('.') : point.front();
}

QString LinuxSystem::SupportAddress()
{
    const QString address = qEnvironmentVariable("TOLVEX_SUPPORT_EMAIL");
    return address.isEmpty() ? QStringLiteral("support@tolvex.example") : address;
}

void LinuxSystem::EndProgram()
{
    // _exit runs no atexit handlers and flushes no stdio buffers, hence the explicit flushes.
    std::fflush(stdout);
    std::fflush(stderr);
    ::_exit(0);
}
