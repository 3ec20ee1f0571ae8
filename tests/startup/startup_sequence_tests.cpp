/*
 * Runs frmStartup::Form_Load against a temporary drive tree and the fixture's fakes, then checks
 * the files, settings, message boxes, pointer and windows it leaves behind. Each test first
 * prepares the tree: it keeps the installed state for a first start, writes final settings for a
 * normal start, or removes files to force a failure. Tests that watch the window while it works
 * hook clock.onYield, which runs each time the startup code yields. The window is built in SetUp
 * after the tree is installed, so every test starts from the same files.
 */
#include "StartupFixture.h"

#include "frontend/frmMain.h"
#include "startup/frmStartup.h"
#include "tests/support/ScreenCentre.h"
#include "tests/support/Screenshot.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// The text Label1 shows during the pause: "Release : " followed by settings.ReleaseText, which is
// " 2.2" in these tests.
const QString kRelease = QStringLiteral("Release :  2.2");

class StartupSequenceTest : public StartupTest {
protected:
    void SetUp() override
    {
        // Install must run before frmStartup is built, because the window takes the platform and
        // settings that point into this tree.
        world.Install();
        window = std::make_unique<frmStartup>(platform, settings);
    }
    // With the settings file already in its final form, Form_Load takes the normal start path, and
    // no matrix is moved into the library.
    void MakeFinal() { tree.write(QStringLiteral("c/WINDOWS/Pendrel.ini"), kFinalSettings); }

    std::unique_ptr<frmStartup> window;
};

TEST_F(StartupSequenceTest, FirstStartCompletesInstallationAndOpensMainWindow)
{
    QStringList shown;
    // Records each new Label1 text once, in order, skipping yields that show the same text again,
    // so shown holds the sequence of status lines.
    clock.onYield = [&] {
        if (shown.isEmpty() || shown.last() != window->Label1->text())
            shown.append(window->Label1->text());
    };
    window->Form_Load();

    // Each matrix must end up in LIBRARY with its asset's bytes and must be gone from the program
    // folder, so it was moved and not copied.
    for (const QString& name : kMatrices) {
        EXPECT_EQ(tree.read(QStringLiteral("c/TOLVEX/LIBRARY/") + name), AssetBytes(QStringLiteral("library/") + name)) << name;
        EXPECT_FALSE(tree.exists(QStringLiteral("c/TOLVEX/") + name)) << name;
    }
    EXPECT_EQ(tree.read(QStringLiteral("c/WINDOWS/Pendrel.ini")), kFinalSettings);
    EXPECT_EQ(tree.read(QStringLiteral("c/TOLVEX/St4unst.log")), world.RewrittenLog());
    EXPECT_FALSE(tree.exists(QStringLiteral("c/TOLVEX/St4.log")));
    // ProgDir comes from the second reading: the first version has no "[Progdir]".
    EXPECT_EQ(settings.ProgDir, QStringLiteral("C:\\TOLVEX"));
    EXPECT_FALSE(settings.InstallPending);
    // Seven distinct texts, starting with the first matrix and ending with the release line shown
    // during the pause.
    EXPECT_EQ(shown.size(), 7);
    EXPECT_EQ(shown.first(), QStringLiteral("Processing file ap1.mat"));
    EXPECT_EQ(shown.last(), kRelease);
    // This is an exact total, so any sleep added to or dropped from the sequence fails this test.
    EXPECT_EQ(clock.slept, 6 * 1000 + 2000);
    EXPECT_TRUE(ui.boxes.isEmpty());
    ASSERT_NE(window->MainWindow(), nullptr);
    EXPECT_TRUE(window->MainWindow()->isVisible());
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(ui.pointer, Pointer::Default);
}

TEST_F(StartupSequenceTest, NormalStartPausesTwoSecondsWithHourglassThenHandsOver)
{
    MakeFinal();
    bool mainDuringPause = false;
    bool visibleDuringPause = false;
    // The position before loading is handed to ExpectCentredOnScreen at the yield where the window
    // first becomes visible.
    const QPoint designPlace = window->pos();
    clock.onYield = [&] {
        // visibleDuringPause still holds the previous yield's state here, so the check runs only
        // when the window changes from hidden to shown.
        if (!visibleDuringPause && window->isVisible())
            ExpectCentredOnScreen(window.get(), designPlace);
        // Collects over every yield, so one yield with the main window already open makes the test
        // fail; the main window must open only after the pause.
        mainDuringPause |= window->MainWindow() != nullptr;
        visibleDuringPause = window->isVisible();
    };
    window->Form_Load();

    EXPECT_EQ(settings.ReleaseText, QStringLiteral(" 2.2"));
    EXPECT_EQ(window->Label1->text(), kRelease);
    // The pause must be at least 2000 ms and may run slightly over, by less than 100 ms.
    EXPECT_GE(clock.slept, 2000);
    EXPECT_LT(clock.slept, 2100);
    EXPECT_GE(clock.yields, 1);
    EXPECT_FALSE(mainDuringPause);
    EXPECT_TRUE(visibleDuringPause);
    // Exactly two pointer changes: the hourglass for the pause, then back to the default.
    EXPECT_EQ(ui.pointers, (QList<int>{Pointer::Hourglass, Pointer::Default}));
    EXPECT_TRUE(tree.exists(QStringLiteral("c/TOLVEX/ap1.mat")));  // no relocation
    ASSERT_NE(window->MainWindow(), nullptr);
    EXPECT_TRUE(window->MainWindow()->isVisible());
    EXPECT_FALSE(system.ended);
}

TEST_F(StartupSequenceTest, SecondInstanceIsRefusedBeforeSettingsAreRead)
{
    system.anotherInstance = true;
    // Without the settings file, reading the settings would show its own error box. A single box
    // with the instance message therefore proves the instance check comes first.
    QFile::remove(tree.host(QStringLiteral("c/WINDOWS/Pendrel.ini")));  // reading would fail with a box
    window->Form_Load();

    EXPECT_TRUE(system.ended);
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].prompt, QStringLiteral(" Another Tolvex application detected !!! "));
    EXPECT_EQ(ui.boxes[0].flags, 48);
    EXPECT_EQ(ui.boxes[0].title, QStringLiteral("Error"));
    EXPECT_EQ(window->MainWindow(), nullptr);
}

// quorix and inp choose whether each engine file is kept. hiddenQuorix sets attributes on
// Quorix.exe. missing is the expected list of names, each followed by one space.
struct EngineFilesCase {
    const char* name;
    bool quorix;
    bool inp;
    bool hiddenQuorix;
    const char* missing;  // "" when the main window opens
};

class EngineFilesTest : public StartupSequenceTest, public ::testing::WithParamInterface<EngineFilesCase> {};

TEST_P(EngineFilesTest, MissingEngineFilesAreNamedInOrder)
{
    const EngineFilesCase& c = GetParam();
    MakeFinal();
    if (!c.quorix)
        QFile::remove(tree.host(QStringLiteral("c/TOLVEX/Quorix.exe")));
    if (!c.inp)
        QFile::remove(tree.host(QStringLiteral("c/TOLVEX/inp.par")));
    // Some file systems refuse user attributes; the case is then skipped rather than failed. When
    // the attributes are set, the file counts as missing even though it exists.
    if (c.hiddenQuorix && !tree.setDosAttributes(QStringLiteral("c/TOLVEX/Quorix.exe"), "0x2"))
        GTEST_SKIP() << "the file system takes no user attributes";
    window->Form_Load();

    // An empty expected list means the success path: no box, and the main window opens.
    if (!*c.missing) {
        EXPECT_TRUE(ui.boxes.isEmpty());
        EXPECT_NE(window->MainWindow(), nullptr);
        return;
    }
    EXPECT_TRUE(system.ended);
    EXPECT_EQ(window->MainWindow(), nullptr);
    ASSERT_EQ(ui.boxes.size(), 1);
    // Names appear in the order Quorix.exe, then Inp.par, spelled as the message spells them and
    // not as the files are named on disk.
    EXPECT_EQ(ui.boxes[0].prompt, QStringLiteral("Tolvex can't find following file / files :     ") + QString::fromLatin1(c.missing)
                                      + QStringLiteral("\n\rPlease reinstall Tolvex !    "));
    EXPECT_EQ(ui.boxes[0].flags, 16);
    EXPECT_EQ(ui.boxes[0].title, QStringLiteral("Error "));
    // Even on failure, the two-second pause has already run before the files are checked.
    EXPECT_GE(clock.slept, 2000);  // the pause comes first
}

// The last argument names each instance after its case's name field.
INSTANTIATE_TEST_SUITE_P(Cases, EngineFilesTest,
                         ::testing::Values(EngineFilesCase{"BothPresent", true, true, false, ""},
                                           EngineFilesCase{"BothMissing", false, false, false, "Quorix.exe Inp.par "},
                                           EngineFilesCase{"OnlyInpParMissing", true, false, false, "Inp.par "},
                                           EngineFilesCase{"OnlyQuorixMissing", false, true, false, "Quorix.exe "},
                                           EngineFilesCase{"HiddenQuorix", true, true, true, "Quorix.exe "}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StartupSequenceTest, EngineFilesMatchWithoutRegardToCase)
{
    MakeFinal();
    // Both engine files are renamed to capitals and must still be found.
    QFile::rename(tree.host(QStringLiteral("c/TOLVEX/Quorix.exe")), tree.host(QStringLiteral("c/TOLVEX/QUORIX.EXE")));
    QFile::rename(tree.host(QStringLiteral("c/TOLVEX/inp.par")), tree.host(QStringLiteral("c/TOLVEX/INP.PAR")));
    window->Form_Load();
    EXPECT_TRUE(ui.boxes.isEmpty());
    EXPECT_NE(window->MainWindow(), nullptr);
}

TEST_F(StartupSequenceTest, UnreadableSettingsEndProgram)
{
    QFile::remove(tree.host(QStringLiteral("c/WINDOWS/Pendrel.ini")));
    window->Form_Load();
    EXPECT_TRUE(system.ended);
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_EQ(ui.boxes[0].prompt, QStringLiteral("Can't read Inifile - Please check Pendri.ini  !"));
    EXPECT_EQ(window->MainWindow(), nullptr);
}

// Removing the log makes its rewrite fail. The settings are still final afterwards, so they are
// written before the log is touched.
TEST_F(StartupSequenceTest, FailedLogRewriteShowsStandardErrorAndLeavesSettingsFinal)
{
    QFile::remove(tree.host(QStringLiteral("c/TOLVEX/St4unst.log")));
    window->Form_Load();
    EXPECT_TRUE(system.ended);
    ASSERT_EQ(ui.boxes.size(), 1);
    EXPECT_TRUE(ui.boxes[0].prompt.startsWith(QStringLiteral("Run-time error '53':"))) << ui.boxes[0].prompt.toStdString();
    EXPECT_EQ(tree.read(QStringLiteral("c/WINDOWS/Pendrel.ini")), kFinalSettings);
}

// The layout checks run before Form_Load. The two screenshots are taken at the first yield of the
// relocation phase and at the first yield of the pause.
TEST_F(StartupSequenceTest, WindowLayoutAndScreenshots)
{
    EXPECT_EQ(window->objectName(), QStringLiteral("frmStartup"));
    EXPECT_EQ(window->size(), QSize(496, 208));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window->Picture1->picture().size(), QSize(536, 259));
    EXPECT_FALSE(window->FileList->isVisible());
    for (const char* name : {"Picture1", "Label4", "Line1", "Label1", "Label2", "Label3", "Frame3D1", "FileList", "Label5"})
        EXPECT_NE(window->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;

    QString relocating, pausing;
    clock.onYield = [&] {
        const QString text = window->Label1->text();
        if (relocating.isEmpty() && text.startsWith(QStringLiteral("Processing")))
            relocating = SaveScreenshot(window.get(), QStringLiteral("startup_relocating"));
        if (pausing.isEmpty() && text == kRelease)
            pausing = SaveScreenshot(window.get(), QStringLiteral("startup"));
    };
    window->Form_Load();
    EXPECT_FALSE(relocating.isEmpty());
    EXPECT_FALSE(pausing.isEmpty());
}

}  // namespace
