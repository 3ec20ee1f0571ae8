// Faults of the settings file's place, with the real file layer: the file is a folder, a FIFO or a
// device, or the drive folder of C: is missing. Each gives the settings message and ends the
// program, and nothing on disk changes.
#include "settings_fixture.h"

#include "platform/ErrorGuard.h"
#include "settings/ProgramSettings.h"
#include "settings/ReadSettings.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace {

class SettingsFaultTest : public SettingsFixture {
protected:
    ProgramSettings settings;
    const QString ini = QStringLiteral("c/WINDOWS/Pendrel.ini");

    // Reads the settings; true when the program ended after exactly the settings message.
    bool EndsWithTheSettingsMessage()
    {
        bool ended = false;
        try {
            ReadSettings(platform, settings);
        } catch (const ProgramEnded&) {
            ended = true;
        }
        return ended && ui.boxes.size() == 1
               && ui.boxes[0].prompt == QStringLiteral("Can't read Inifile - Please check Pendri.ini  !")
               && ui.boxes[0].flags == 48 && ui.boxes[0].title == QStringLiteral("ERROR");
    }
};

TEST_F(SettingsFaultTest, settingsFileAFolder_endsWithTheMessage_andKeepsTheFolder)
{
    tree.mkdir(ini);
    tree.write(ini + QStringLiteral("/inside.txt"), "x");
    EXPECT_TRUE(EndsWithTheSettingsMessage());
    EXPECT_EQ(tree.list(ini), QStringList{QStringLiteral("inside.txt")});
    EXPECT_FALSE(settings.InstallPending);
}

TEST_F(SettingsFaultTest, settingsFileAFifoOrDevice_endsWithTheMessage_withoutWaiting)
{
    ASSERT_EQ(::mkfifo(tree.host(ini).toLocal8Bit().constData(), 0600), 0);
    EXPECT_TRUE(EndsWithTheSettingsMessage());

    ui.boxes.clear();
    QFile::remove(tree.host(ini));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), tree.host(ini)));
    EXPECT_TRUE(EndsWithTheSettingsMessage());
}

TEST_F(SettingsFaultTest, driveFolderMissing_endsWithTheMessage)
{
    ASSERT_TRUE(QDir(tree.host(QStringLiteral("c"))).removeRecursively());
    EXPECT_TRUE(EndsWithTheSettingsMessage());
    EXPECT_FALSE(tree.exists(QStringLiteral("c")));
}

}  // namespace
