#pragma once

#include "platform/SystemInfo.h"

// System facts of the host: settings from the environment, the kernel version, the system locale,
// and the instance lock of the drive tree.
class LinuxSystem : public SystemInfo {
public:
    // drivesRoot: the host folder of the drive tree; its lock file lies there.
    explicit LinuxSystem(QString drivesRoot);
    ~LinuxSystem() override;
    LinuxSystem(const LinuxSystem&) = delete;
    LinuxSystem& operator=(const LinuxSystem&) = delete;

    // TOLVEX_WINPLATFORM as a decimal integer; 1 when unset or not a number.
    qint32 GetWinPlatform() override;
    // The kernel's major version | minor version << 8.
    quint32 GetVersion() override;
    // Takes an exclusive flock on the drive tree's lock file (made with its folder when missing)
    // and holds it for the process's life; true when another process holds it.
    bool AnotherInstanceRunning() override;
    QString ShortDate() override;
    QChar DecimalSeparator() override;
    // TOLVEX_SUPPORT_EMAIL, or support@tolvex.example.
    QString SupportAddress() override;
    // Flushes standard output and error and ends the process with status 0.
    [[noreturn]] void EndProgram() override;

    static QString LockFileName() { return QStringLiteral("tolvex.lock"); }

private:
    QString drivesRoot_;
    int lockFd_ = -1;
};

// The platform flags a setting gives: the decimal integer, or 1 when it is empty or not one.
qint32 ParsePlatformFlags(const QString& setting);
// The version word of a kernel release text ("6.1.0-18-amd64"): major | minor << 8.
quint32 VersionWordOfRelease(const QString& release);
