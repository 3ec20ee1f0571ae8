#pragma once

#include "install/InstallLayout.h"
#include "platform/Platform.h"
#include "settings/ProgramSettings.h"
#include "tests/support/FakeWorld.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>

#include <memory>
#include <ostream>

#include <gtest/gtest.h>

// Lets failure messages name Qt texts.
inline std::ostream& operator<<(std::ostream& os, const QString& text)
{
    return os << text.toStdString();
}

// The six matrices the installer puts into the installation folder.
inline const QStringList kMatrices = {
    QStringLiteral("ap1.mat"), QStringLiteral("ap1.sel"),  QStringLiteral("sp1.mat"),
    QStringLiteral("sp1.sel"), QStringLiteral("tata.mat"), QStringLiteral("tata.sel"),
};

inline QByteArray AssetBytes(const QString& relative)
{
    QFile f(QStringLiteral(TOLVEX_SOURCE_DIR "/assets/") + relative);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline const QByteArray kFinalSettings = "[Versionsnummer]    2.2\r\n"
                                         "[Progdir]          C:\\TOLVEX\r\n"
                                         "[Matdir]           C:\\TOLVEX\\Library\r\n";

// Fake windowing, clock, programs and system over the real file layer on a temporary drive tree.
struct StartupWorld : FakeWorld {
    ProgramSettings settings;

    // A fresh installation in C:\TOLVEX\ as the stand-in installer lays it out.
    void Install()
    {
        tree.write(QStringLiteral("kit/Quorix.exe"), "#!/bin/sh\n");
        LayOutInstallation(tree.files, {QStringLiteral("C:\\TOLVEX\\"), tree.host(QStringLiteral("kit/Quorix.exe")),
                                        QStringLiteral(TOLVEX_SOURCE_DIR "/assets")});
        installedLog = tree.read(QStringLiteral("c/TOLVEX/St4unst.log"));
        firstSettings = tree.read(QStringLiteral("c/WINDOWS/Pendrel.ini"));
    }

    // The uninstall log as the first start leaves it.
    QByteArray RewrittenLog() const
    {
        QByteArray log = installedLog;
        for (const QString& name : kMatrices)
            log.replace("C:\\TOLVEX\\" + name.toLatin1() + "\r\n", "C:\\TOLVEX\\Library\\" + name.toLatin1() + "\r\n");
        return log;
    }

    QByteArray installedLog;
    QByteArray firstSettings;
};

// A fixture that owns one world.
class StartupTest : public ::testing::Test {
protected:
    StartupWorld world;
    TempDriveTree& tree = world.tree;
    FakeUserInterface& ui = world.ui;
    FakeClock& clock = world.clock;
    FakeSystem& system = world.system;
    Platform& platform = world.platform;
    ProgramSettings& settings = world.settings;
};
