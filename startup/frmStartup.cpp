/*
 * Builds the frameless grey splash window and runs the start-up sequence. The sequence shows the
 * release line, refuses a second instance, reads the settings and finishes a pending install,
 * waits, checks the engine files, and then opens the main window and closes itself. Sizes and
 * places are given in design twips and converted to pixels by Px and TwipsRect. platform_ and
 * settings_ are references shared with the main window, which main_ owns. Form_Load must be called
 * after construction to start the sequence.
 */
#include "startup/frmStartup.h"

#include "assets/Pictures.h"
#include "frontend/EngineContract.h"
#include "frontend/frmMain.h"
#include "platform/ErrorGuard.h"
#include "platform/qt/Twips.h"
#include "settings/ReadSettings.h"
#include "startup/FinishInstall.h"

namespace {
// It begins with a space, so Label1 reads "Release :  2.2", with two spaces.
const QString kRelease = QStringLiteral(" 2.2");
}  // namespace

frmStartup::frmStartup(Platform& platform, ProgramSettings& settings, QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint), platform_(platform), settings_(settings)
{
    setObjectName(QStringLiteral("frmStartup"));
    // The size is fixed, so the splash cannot be resized.
    setFixedSize(Px(7440), Px(3120));
    move(Px(1140), Px(1545));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(colours);
    setAutoFillBackground(true);
    setFont(SansSerif(8.25, true));
    // The controls are built after this window's font is set, so a child that sets no font of its
    // own inherits it.
    BuildControls();
}

frmStartup::~frmStartup() = default;

void frmStartup::BuildControls()
{
    // Frame3D1 lies below Picture1, which covers it whole.
    Frame3D1 = Named(new PictureBox(this), "Frame3D1");
    Frame3D1->setGeometry(TwipsRect(120, 0, 7095, 2535));
    Frame3D1->setFont(SansSerif(24, false, true));

    // FileList is kept hidden. The header describes MoveListedFiles as moving the names it holds.
    FileList = Named(new FileListBox(platform_.files, Frame3D1), "FileList");
    FileList->setGeometry(TwipsRect(4560, 360, 2295, 615));
    FileList->hide();

    Label5 = Named(new Label(Frame3D1), "Label5");
    Label5->setGeometry(TwipsRect(3480, 360, 3375, 255));
    Label5->setBackColor(QColor(192, 192, 192));

    Picture1 = Named(new PictureBox(this), "Picture1");
    Picture1->setGeometry(TwipsRect(0, 0, 7455, 3135));
    Picture1->setPicture(StartupPicture());

    Label4 = Named(new Label(Picture1), "Label4");
    Label4->setGeometry(TwipsRect(120, 240, 4095, 615));
    Label4->setText(QStringLiteral("Tolvex"));
    Label4->setFont(SansSerif(24, true, true));
    Label4->setForeColor(QColor(192, 0, 0));

    Line1 = Named(new LineControl(Picture1, 120, 960, 7200, 960), "Line1");

    Label1 = Named(new Label(Picture1), "Label1");
    Label1->setGeometry(TwipsRect(120, 1320, 3855, 255));

    Label2 = Named(new Label(Picture1), "Label2");
    Label2->setGeometry(TwipsRect(120, 1800, 5775, 615));
    Label2->setText(QStringLiteral("Binding-site matrices from DNA sequences\nwith the Quorix engine"));

    Label3 = Named(new Label(Picture1), "Label3");
    Label3->setGeometry(TwipsRect(120, 2400, 5775, 495));
    Label3->setText(QStringLiteral("Tolvex for Linux\nQt Widgets front end"));

    // Picture1 is raised above Frame3D1, so Frame3D1, FileList and Label5 stay covered.
    Picture1->raise();
}

void frmStartup::ShowReleaseLine()
{
    Label1->setText(QStringLiteral("Release : ") + settings_.ReleaseText);
}

void frmStartup::Form_Load()
{
    // The whole sequence runs inside RunGuarded with platform_, the same guard the tests wrap the
    // button handlers in.
    RunGuarded(platform_, [this] { RunStartupSequence(); });
}

void frmStartup::RunStartupSequence()
{
    // The release line is set and shown at once. CompleteInstallation shows it again after the
    // settings have been reread.
    settings_.ReleaseText = kRelease;
    ShowReleaseLine();
    // The hourglass stays through the wait and the checks; OpenMainWindow sets the pointer back to
    // the default.
    platform_.ui.SetMousePointer(Pointer::Hourglass);
    // The window is centred before show(), so it first appears at its final place.
    CenterOnScreen(this);
    show();

    // This is cleared first, so a completed install runs only when ReadSettings sets the flag
    // again.
    settings_.InstallPending = false;
    // The second-instance check comes before the settings are read or an install is finished.
    RefuseSecondInstance();
    ReadSettings(platform_, settings_);
    if (settings_.InstallPending)
        CompleteInstallation();

    // The splash is held for a wait of 2000 on platform_.clock before the engine files are tested.
    WaitElapsed(platform_.clock, 2000, true);
    TestEngineFiles();
    OpenMainWindow();
}

void frmStartup::RefuseSecondInstance()
{
    if (!platform_.system.AnotherInstanceRunning())
        return;
    platform_.ui.MsgBox(QStringLiteral(" Another Tolvex application detected !!! "), Mb::Exclamation,
                        QStringLiteral("Error"));
    platform_.system.EndProgram();
}

void frmStartup::CompleteInstallation()
{
    // The Library move comes before FinishInstall and the reread of the settings.
    RelocateLibrary();
    FinishInstall(platform_, settings_);
    ReadSettings(platform_, settings_);
    ShowReleaseLine();
}

void frmStartup::TestEngineFiles()
{
    QString missing;
    // Paths are Windows style: ProgDir, then "\", then the engine's file name, tested through the
    // platform's file layer.
    if (!platform_.files.FileExists(settings_.ProgDir + QLatin1Char('\\') + Engine::ProgramFile()))
        missing += QStringLiteral("Quorix.exe ");
    if (!platform_.files.FileExists(settings_.ProgDir + QLatin1Char('\\') + Engine::ParameterFile()))
        missing += QStringLiteral("Inp.par ");
    // With both files present, missing stays empty. Any missing name adds at least 8 characters
    // ("Inp.par "), so a size above 1 means at least one file is absent.
    if (missing.size() <= 1)
        return;
    // Example: when only the parameter file is absent, the list reads "Inp.par ". After the
    // message the program is ended.
    platform_.ui.MsgBox(QStringLiteral("Tolvex can't find following file / files :     ") + missing
                            + QStringLiteral("\n\r") + QStringLiteral("Please reinstall Tolvex !    "),
                        Mb::Critical, QStringLiteral("Error "));
    platform_.system.EndProgram();
}

void frmStartup::OpenMainWindow()
{
    // main_ owns the main window, so it lives as long as this object, which main() keeps until
    // exec() returns.
    main_ = std::make_unique<frmMain>(platform_, settings_);
    main_->Show();
    // The splash closes only after the main window has been shown.
    close();
    platform_.ui.SetMousePointer(Pointer::Default);
}
