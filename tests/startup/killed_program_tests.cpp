// The built program, started on a fresh installation and killed with SIGKILL at points of its
// first start that show on disk, then started again until the installation is complete.
#include "StartupFixture.h"

#include "platform/linux/ProcessSignals.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <functional>

#include <gtest/gtest.h>

namespace {

// Runs the built program as a child process with TOLVEX_DRIVES set to the temporary tree and the
// offscreen Qt platform, so it works on the same disk the test reads. The destructor kills it if
// it is still running.
class ProgramRun {
public:
    explicit ProgramRun(const TempDriveTree& tree)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TOLVEX_DRIVES"), tree.root());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process_.setProcessEnvironment(env);
        process_.setProgram(QStringLiteral(TOLVEX_BUILD_DIR "/startup/tolvex"));
        process_.start();
    }
    ~ProgramRun() { Kill(); }

    bool started() { return process_.waitForStarted(10000); }
    // Polls until done() holds or the program ends; false after 30 seconds.
    bool WaitFor(const std::function<bool()>& done)
    {
        QElapsedTimer timer;
        timer.start();
        while (timer.elapsed() < 30000) {
            if (done())
                return true;
            // Once the program has ended nothing more changes on disk, so done() is checked one
            // last time instead of waiting out the 30 seconds.
            if (process_.state() == QProcess::NotRunning)
                return done();
            QThread::msleep(5);
        }
        return false;
    }
    void Kill()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        // SIGKILL ends the program with no chance to clean up. waitForFinished then collects it,
        // so exitStatus reflects the kill.
        SignalProcess(process_.processId(), SIGKILL);
        process_.waitForFinished(10000);
    }
    // A program that ended on its own before Kill gives a normal exit here, which makes the test's
    // assertion fail.
    bool killed() const { return process_.exitStatus() == QProcess::CrashExit; }

private:
    QProcess process_;
};

// Counts matrices found only in LIBRARY; one present in both folders is mid-move and does not
// count.
int MovedCount(const TempDriveTree& tree)
{
    int count = 0;
    for (const QString& name : kMatrices)
        count += tree.exists(QStringLiteral("c/TOLVEX/LIBRARY/") + name) && !tree.exists(QStringLiteral("c/TOLVEX/") + name);
    return count;
}

struct KillPoint {
    const char* name;
    int moved;           // kill once this many matrices have moved ...
    bool settingsFinal;  // ... or once the settings file is final
};

class KilledProgram : public ::testing::TestWithParam<KillPoint> {};

TEST_P(KilledProgram, NextStartCompletesWhatIsLeft)
{
    StartupWorld world;
    world.Install();
    const TempDriveTree& tree = world.tree;
    const KillPoint& point = GetParam();
    {
        ProgramRun run(tree);
        ASSERT_TRUE(run.started());
        // Polled while the program runs. Either the settings file equals kFinalSettings, or
        // LIBRARY exists and at least point.moved matrices have fully left the installation
        // folder. With 0, DuringFirstWait kills as soon as LIBRARY appears.
        ASSERT_TRUE(run.WaitFor([&] {
            if (point.settingsFinal)
                return tree.read(QStringLiteral("c/WINDOWS/Pendrel.ini")) == kFinalSettings;
            return tree.exists(QStringLiteral("c/TOLVEX/LIBRARY")) && MovedCount(tree) >= point.moved;
        }));
        run.Kill();
        ASSERT_TRUE(run.killed());
    }
    // After the kill, each matrix must be whole in at least one place, and the settings file and
    // the log must each be the old or the new content.
    for (const QString& name : kMatrices) {
        const QByteArray whole = AssetBytes(QStringLiteral("library/") + name);
        const QByteArray installed = tree.read(QStringLiteral("c/TOLVEX/") + name);
        const QByteArray moved = tree.read(QStringLiteral("c/TOLVEX/LIBRARY/") + name);
        EXPECT_TRUE(installed == whole || moved == whole) << name;
    }
    const QByteArray settingsFile = tree.read(QStringLiteral("c/WINDOWS/Pendrel.ini"));
    EXPECT_TRUE(settingsFile == world.firstSettings || settingsFile == kFinalSettings);
    const QByteArray log = tree.read(QStringLiteral("c/TOLVEX/St4unst.log"));
    EXPECT_TRUE(log == world.installedLog || log == world.RewrittenLog());
    // Once the settings file is final, completion does not run again: the log stays as it is.
    const QByteArray finalLog = settingsFile == kFinalSettings ? log : world.RewrittenLog();

    // The second run must finish everything: all matrices in LIBRARY, the final settings, and the
    // log expected for whether completion had already run.
    ProgramRun again(tree);
    ASSERT_TRUE(again.started());
    EXPECT_TRUE(again.WaitFor([&] {
        return MovedCount(tree) == kMatrices.size() && tree.read(QStringLiteral("c/WINDOWS/Pendrel.ini")) == kFinalSettings
               && tree.read(QStringLiteral("c/TOLVEX/St4unst.log")) == finalLog;
    }));
    for (const QString& name : kMatrices)
        EXPECT_EQ(tree.read(QStringLiteral("c/TOLVEX/LIBRARY/") + name), AssetBytes(QStringLiteral("library/") + name)) << name;
}

// Each KillPoint's name becomes the name of its test instance.
INSTANTIATE_TEST_SUITE_P(Points, KilledProgram,
                         ::testing::Values(KillPoint{"DuringFirstWait", 0, false}, KillPoint{"AfterOneFile", 1, false},
                                           KillPoint{"AfterFiveFiles", 5, false},
                                           KillPoint{"AfterSettingsFile", 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
