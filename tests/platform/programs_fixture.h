#pragma once

#include "platform/fake/FakeSystem.h"
#include "platform/linux/LinuxPrograms.h"
#include "platform/linux/ProcessSignals.h"
#include "tests/support/ErrorOf.h"
#include "tests/support/TempDriveTree.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <unistd.h>

// Real processes started by the layer on a temporary drive tree. Program names carry the test
// process's id, so that parallel test processes never see each other's consoles.
class ProgramsTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (const qint64 pid : cleanup_)
            SignalProcess(pid, SIGKILL);
    }

    // A unique program name, as file name in C:\TOLVEX ("S1234.EXE" for prefix "S").
    static QString Unique(const QString& prefix, const QString& extension = QStringLiteral(".EXE"))
    {
        return prefix + QString::number(::getpid()) + extension;
    }

    // Copies a host program into C:\TOLVEX under name; gives its Windows path.
    QString InstallCopy(const QString& hostProgram, const QString& name)
    {
        tree.mkdir(QStringLiteral("c/TOLVEX"));
        const QString target = tree.host(QStringLiteral("c/TOLVEX/") + name);
        QFile::remove(target);
        EXPECT_TRUE(QFile::copy(hostProgram, target));
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        return QStringLiteral("C:\\TOLVEX\\") + name;
    }

    // A copy of sleep: a real binary, so /proc shows its argv[0] as the layer gave it.
    QString Sleeper(const QString& prefix = QStringLiteral("S")) { return InstallCopy(QStringLiteral("/bin/sleep"), Unique(prefix)); }

    // A shell script at relative (in the tree) with the given body; executable.
    void Script(const QString& relative, const QByteArray& body)
    {
        tree.write(relative, "#!/bin/sh\n" + body);
        QFile::setPermissions(tree.host(relative), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    qint64 Track(qint64 pid)
    {
        cleanup_ << pid;
        return pid;
    }

    static bool WaitFor(const std::function<bool()>& condition, int ms = 5000)
    {
        QDeadlineTimer deadline(ms);
        while (!condition()) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(10);
        }
        return true;
    }

    static bool ProcessGone(qint64 pid) { return !QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)); }

    TempDriveTree tree;
    FakeSystem system;
    LinuxPrograms programs{tree.files, system};

private:
    QList<qint64> cleanup_;
};
