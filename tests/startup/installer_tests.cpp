/*
 * Checks LayOutInstallation, which takes a target folder, the engine to copy and the assets
 * folder. The first test installs to a folder on D: and reads back the settings file under
 * C:\WINDOWS, the copied engine, each matrix and the sample sequences. It then checks that every
 * returned path is both listed in St4unst.log and present on disk. The second test checks that a
 * bare folder name raises AppError.
 */
#include "StartupFixture.h"

#include "platform/AppError.h"

#include <gtest/gtest.h>

namespace {

class InstallerTest : public StartupTest {};

TEST_F(InstallerTest, LaysOutFirstVersionAndLogNamingEveryInstalledFile)
{
    // Makes drive D's host folder so the target drive exists in the tree.
    tree.mkdir(QStringLiteral("d"));
    tree.write(QStringLiteral("kit/Quorix.exe"), "engine");
    const QStringList installed = LayOutInstallation(
        tree.files, {QStringLiteral("D:\\APPS\\TOLVEX"), tree.host(QStringLiteral("kit/Quorix.exe")), QStringLiteral(TOLVEX_SOURCE_DIR "/assets")});

    EXPECT_EQ(tree.read(QStringLiteral("c/WINDOWS/Pendrel.ini")), QByteArray("[Installationspfad] D:\\APPS\\TOLVEX\\\r\n"));
    EXPECT_EQ(tree.read(QStringLiteral("d/APPS/TOLVEX/Quorix.exe")), QByteArray("engine"));
    for (const QString& name : kMatrices)
        EXPECT_EQ(tree.read(QStringLiteral("d/APPS/TOLVEX/") + name), AssetBytes(QStringLiteral("library/") + name)) << name;
    EXPECT_FALSE(tree.list(QStringLiteral("d/APPS/TOLVEX/SAMPLES")).filter(QStringLiteral(".seq")).isEmpty());

    QStringList logged;
    const auto reader = tree.files.OpenInput(QStringLiteral("D:\\APPS\\TOLVEX\\St4unst.log"));
    while (!reader->AtEnd())
        logged.append(reader->ReadLine());
    for (const QString& file : installed) {
        EXPECT_TRUE(logged.contains(file)) << file;
        EXPECT_TRUE(tree.files.FileExists(file)) << file;
    }
    // The log also names itself and the settings file, which lies outside the installation folder.
    EXPECT_TRUE(logged.contains(QStringLiteral("D:\\APPS\\TOLVEX\\St4unst.log")));
    EXPECT_TRUE(logged.contains(QStringLiteral("C:\\WINDOWS\\Pendrel.ini")));
}

TEST_F(InstallerTest, RefusesAFolderThatIsNoFullPath)
{
    EXPECT_THROW(LayOutInstallation(tree.files, {QStringLiteral("TOLVEX"), QString(), QString()}), AppError);
}

}  // namespace
