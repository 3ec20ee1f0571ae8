/*
 * Runs a whole analysis from the main window with the Linux platform layer and a built engine
 * executable. It checks that one click leaves exactly three result files in the library folder and
 * reports them in one INFO box. Each case builds a temporary drive tree and points TOLVEX_DRIVES
 * at it through DrivesVariable. It copies the engine and its parameter file into the tree, places
 * the sample input under C:\DATA, and joins the Linux files, programs, system and clock with a
 * fake user interface into the Platform the window uses. The test is skipped when no engine was
 * built.
 */
#include "frontend/frmMain.h"
#include "platform/ErrorGuard.h"
#include "platform/fake/FakeUserInterface.h"
#include "platform/linux/LinuxClock.h"
#include "platform/linux/LinuxPrograms.h"
#include "platform/linux/LinuxSystem.h"
#include "settings/ProgramSettings.h"
#include "tests/frontend/run_inputs.h"
#include "tests/support/TempDriveTree.h"

#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Points the engine at the test's drive tree for the test's life.
class DrivesVariable {
public:
    // Saves the earlier value before overwriting it: qgetenv gives a null array for an unset
    // variable, so the destructor can unset it again rather than leave it set to empty.
    explicit DrivesVariable(const QString& root) : before_(qgetenv("TOLVEX_DRIVES"))
    {
        qputenv("TOLVEX_DRIVES", root.toLocal8Bit());
    }
    ~DrivesVariable()
    {
        if (before_.isNull())
            qunsetenv("TOLVEX_DRIVES");
        else
            qputenv("TOLVEX_DRIVES", before_);
    }

private:
    // Earlier value of the variable, null when it was unset.
    QByteArray before_;
};

// A whole run with the real layer and the stand-in engine, from the click to the INFO message,
// for an input file and the stem of its results.
struct RealRunCase {
    // Suffix of the generated test name.
    const char* name;
    // File name of the input in C:\DATA, also passed to the window as the run's title.
    const char* title;
    // What each result name starts with, before ali, mat and sel.
    const char* stem;
};

class RunWithRealEngine : public ::testing::TestWithParam<RealRunCase> {};

TEST_P(RunWithRealEngine, clickCollectsTheResultsIntoTheLibrary)
{
    const QString title = QString::fromLatin1(GetParam().title);
    const QString stem = QString::fromLatin1(GetParam().stem);
    // The path is fixed at compile time, and the test skips rather than fails when the file is
    // absent.
    const QString engine = QStringLiteral(TOLVEX_BUILD_DIR "/engine/Quorix.exe");
    if (!QFileInfo::exists(engine))
        GTEST_SKIP() << "no stand-in engine at " << engine.toStdString();

    TempDriveTree tree;
    // Lives until the test ends, so the engine started by the click sees the tree's root as its
    // drives.
    const DrivesVariable drives(tree.root());
    tree.mkdir(QStringLiteral("c/TOLVEX/Library"));
    ASSERT_TRUE(QFile::copy(engine, tree.host(QStringLiteral("c/TOLVEX/Quorix.exe"))));
    // Owner read and execute only, so the copy can be started as a program.
    QFile(tree.host(QStringLiteral("c/TOLVEX/Quorix.exe"))).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Long enough for the first poll to find the engine's window.
    tree.write(QStringLiteral("c/TOLVEX/inp.par"), "min_sequences = 2\r\ndelay_ms = 2500\r\n");
    QFile sample(QStringLiteral(TOLVEX_SOURCE_DIR "/assets/samples/creb.seq"));
    ASSERT_TRUE(sample.open(QIODevice::ReadOnly));
    // Stored under the case's title, whose stem names the results: "creb." for creb.seq, "." for
    // .creb.seq.
    tree.write(QStringLiteral("c/DATA/") + title, sample.readAll());

    LinuxSystem system(tree.root());
    LinuxPrograms programs(tree.files, system);
    LinuxClock clock;
    FakeUserInterface ui(&tree.files);
    Platform platform{tree.files, programs, system, clock, ui};
    ProgramSettings settings{QStringLiteral("C:\\TOLVEX"), QStringLiteral("C:\\TOLVEX\\"), false, QStringLiteral(" 2.2")};

    frmMain window(platform, settings);
    SetRunInputs(window, QStringLiteral("C:\\DATA\\") + title, title, QStringLiteral("creb"), QStringLiteral("CREB sites"));

    // The checks below run right after the click, so it must return only once the run has finished
    // and its message has been shown.
    window.Command4->click();

    // The message breaks its lines with LF then CR, in that order.
    const QString br = QString(QChar(10)) + QChar(13);
    // On failure this prints the first prompt, so an unexpected error box shows its text; value(0)
    // gives an empty box when none was shown.
    ASSERT_EQ(ui.boxes.size(), 1) << ui.boxes.value(0).prompt.toStdString();
    EXPECT_EQ(ui.boxes[0].title, QStringLiteral("INFO"));
    EXPECT_EQ(ui.boxes[0].flags, 64);
    EXPECT_EQ(ui.boxes[0].prompt, QStringLiteral(" The result files are :                         ") + br
                                      + QStringLiteral("      ") + stem + QStringLiteral("ali") + br
                                      + QStringLiteral("      ") + stem + QStringLiteral("mat") + br
                                      + QStringLiteral("      ") + stem + QStringLiteral("sel") + br
                                      + QStringLiteral("Directory :C:\\TOLVEX\\Library\\"));
    // The library holds just these three files in this order, e.g. creb.ali, creb.mat and creb.sel
    // for creb.seq.
    EXPECT_EQ(tree.list(QStringLiteral("c/TOLVEX/Library")),
              (QStringList{stem + QStringLiteral("ali"), stem + QStringLiteral("mat"), stem + QStringLiteral("sel")}));
    EXPECT_TRUE(tree.read(QStringLiteral("c/TOLVEX/Library/") + stem + QStringLiteral("mat")).contains("creb"));
    // The error log holds only its header, so nothing was logged; the date and support address
    // come from the same system object the window used.
    EXPECT_EQ(tree.read(QStringLiteral("c/TOLVEX/Error.log")),
              QByteArray("; Error Logfile created by Tolvex for Windows\r\n"
                         "; Version :  2.2\r\n"
                         "; Date    : ")
                  + system.ShortDate().toLocal8Bit() + "\r\n"
                  + "; Please report any bug via e-mail to : " + system.SupportAddress().toLocal8Bit() + "\r\n");
    // The engine was started with a positive task, and FindWindow no longer finds its window.
    EXPECT_GT(window.EngineTask, 0);
    EXPECT_EQ(programs.FindWindow(QStringLiteral("C:\\TOLVEX\\QUORIX.EXE")), 0);
    EXPECT_TRUE(window.isEnabled());
    EXPECT_TRUE(window.Label9->isHidden());
}

// A name that starts with a dot is an ordinary name: ".creb.seq" has the stem ".".
INSTANTIATE_TEST_SUITE_P(Inputs, RunWithRealEngine,
                         ::testing::Values(RealRunCase{"plain", "creb.seq", "creb."},
                                           RealRunCase{"leadingDot", ".creb.seq", "."}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
