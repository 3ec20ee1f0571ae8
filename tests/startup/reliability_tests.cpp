// A first start killed with SIGKILL at each of its steps on disk and in its waits, then started
// again: no matrix is lost or torn, the settings file and the uninstall log are old or new and
// whole, and the next start completes what is left.
#include "StartupFixture.h"

#include "platform/linux/ProcessSignals.h"
#include "startup/frmStartup.h"
#include "tests/support/OrdinaryUser.h"

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

// Counts the steps of a start (the start and the middle of each host write, each close, delete
// or rename, and each wait as its first yield shows a new Label1 text) and kills the process at
// step killAt.
class StepCounter {
public:
    StepCounter(StartupWorld& world, frmStartup& window, int killAt) : killAt_(killAt)
    {
        LinuxFiles::FaultHook hook;
        // A write comes in pieces: its first piece, and its first piece after some bytes.
        hook.onWrite = [this](const QString& path, qint64 bytesSoFar) {
            const bool first = path != lastWritten_;
            const bool part = bytesSoFar > 0 && !partWritten_;
            lastWritten_ = path;
            partWritten_ = first ? false : (partWritten_ || part);
            return first || part ? Step() : 0;
        };
        hook.onClose = [this](const QString&) { return Step(); };
        hook.onDelete = [this](const QString&) { return Step(); };
        world.tree.files.SetFaultHook(hook);
        world.clock.onYield = [this, &window] {
            if (window.Label1->text() != lastText_) {
                lastText_ = window.Label1->text();
                Step();
            }
        };
    }
    int steps() const { return steps_; }

private:
    int Step()
    {
        if (++steps_ == killAt_)
            ::kill(::getpid(), SIGKILL);
        return 0;
    }
    int killAt_;
    int steps_ = 0;
    QString lastText_;
    QString lastWritten_;
    bool partWritten_ = false;
};

void RunStart(StartupWorld& world, int killAt)
{
    frmStartup window(world.platform, world.settings);
    StepCounter counter(world, window, killAt);
    window.Form_Load();
}

int CountSteps()
{
    StartupWorld world;
    world.Install();
    frmStartup window(world.platform, world.settings);
    StepCounter counter(world, window, 0);
    window.Form_Load();
    return counter.steps();
}

// Each matrix in the installation folder or in LIBRARY or both, and whole wherever it is.
void ExpectMatricesWhole(const TempDriveTree& tree, int killAt)
{
    for (const QString& name : kMatrices) {
        const QByteArray whole = AssetBytes(QStringLiteral("library/") + name);
        const QString installed = QStringLiteral("c/TOLVEX/") + name;
        const QString moved = QStringLiteral("c/TOLVEX/LIBRARY/") + name;
        const bool inFolder = tree.exists(installed);
        const bool inLibrary = tree.exists(moved);
        EXPECT_TRUE(inFolder || inLibrary) << name << " lost at step " << killAt;
        if (inFolder) {
            EXPECT_EQ(tree.read(installed), whole) << name << " torn at step " << killAt;
        }
        if (inLibrary) {
            EXPECT_EQ(tree.read(moved), whole) << name << " torn in LIBRARY at step " << killAt;
        }
    }
}

TEST(Reliability, FirstStartKilledAtEachStepLosesNothingAndNextStartCompletes)
{
    const int steps = CountSteps();
    ASSERT_GT(steps, 6 * 4);  // a wait, a write, a close and a delete per matrix at least
    RecordProperty("steps", steps);

    for (int killAt = 1; killAt <= steps; ++killAt) {
        StartupWorld world;
        world.Install();

        const pid_t child = ForkEndingWithParent();
        ASSERT_GE(child, 0);
        if (child == 0) {
            RunStart(world, killAt);
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(ReapChild(child, status), ReapResult::Reaped);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "step " << killAt;

        const TempDriveTree& tree = world.tree;
        ExpectMatricesWhole(tree, killAt);
        const QByteArray settingsFile = tree.read(QStringLiteral("c/WINDOWS/Pendrel.ini"));
        EXPECT_TRUE(settingsFile == world.firstSettings || settingsFile == kFinalSettings) << "step " << killAt;
        const QByteArray log = tree.read(QStringLiteral("c/TOLVEX/St4unst.log"));
        EXPECT_TRUE(log == world.installedLog || log == world.RewrittenLog()) << "step " << killAt;
        const bool completed = settingsFile == kFinalSettings;

        // The next start, in this process, without a kill.
        RunStart(world, 0);
        EXPECT_TRUE(world.ui.boxes.isEmpty()) << "step " << killAt << ": " << world.ui.boxes.value(0).prompt.toStdString();
        EXPECT_FALSE(world.system.ended) << "step " << killAt;
        for (const QString& name : kMatrices) {
            EXPECT_EQ(tree.read(QStringLiteral("c/TOLVEX/LIBRARY/") + name), AssetBytes(QStringLiteral("library/") + name))
                << name << " after step " << killAt;
            EXPECT_FALSE(tree.exists(QStringLiteral("c/TOLVEX/") + name)) << name << " after step " << killAt;
        }
        EXPECT_EQ(tree.read(QStringLiteral("c/WINDOWS/Pendrel.ini")), kFinalSettings) << "step " << killAt;
        // Once the settings are final, completion does not run again: the log stays as the kill left it.
        const QByteArray logAfter = tree.read(QStringLiteral("c/TOLVEX/St4unst.log"));
        EXPECT_EQ(logAfter, completed ? log : world.RewrittenLog()) << "step " << killAt;
    }
}

}  // namespace
