/*
 * Tests the single-instance lock LinuxSystem keeps in its drive folder. Creating the object makes
 * the folder and the lock file, and the holder never counts itself as another instance. A second
 * object sees the lock until the first is destroyed. A child program started while the lock was
 * held does not keep it once the holder is gone.
 */
#include "programs_fixture.h"

#include "platform/linux/LinuxSystem.h"

#include <QDir>

#include <memory>

namespace {

class InstanceLock : public ProgramsTest {
protected:
    QString drives() const { return tree.host(QStringLiteral("new/drives")); }
};

TEST_F(InstanceLock, secondHolderSeesItHeldUntilTheFirstGoes)
{
    auto first = std::make_unique<LinuxSystem>(drives());
    EXPECT_FALSE(first->AnotherInstanceRunning());
    EXPECT_TRUE(QFileInfo::exists(drives() + QLatin1Char('/') + LinuxSystem::LockFileName()))
        << "the drive folder and its lock file are made";
    EXPECT_FALSE(first->AnotherInstanceRunning()) << "its own lock is no other instance";

    LinuxSystem second(drives());
    EXPECT_TRUE(second.AnotherInstanceRunning());
    first.reset();
    EXPECT_FALSE(second.AnotherInstanceRunning());
}

TEST_F(InstanceLock, startedProgramsDoNotKeepTheLock)
{
    auto holder = std::make_unique<LinuxSystem>(drives());
    ASSERT_FALSE(holder->AnotherInstanceRunning());
    // The child is a long-running sleeper, so it is still alive when the holder is reset. Waiting
    // until FindWindow reports its id makes sure it has started before the lock is released.
    const qint64 child = Track(programs.Shell(Sleeper() + QStringLiteral(" 30"), WindowStyle::Hidden));
    ASSERT_TRUE(WaitFor([&] { return programs.FindWindow(Sleeper()) == child; }));
    holder.reset();
    LinuxSystem next(drives());
    EXPECT_FALSE(next.AnotherInstanceRunning()) << "a program started while the lock was held still holds it";
}

}  // namespace
