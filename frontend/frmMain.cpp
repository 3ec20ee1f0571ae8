/*
 * Builds and runs the main window. The constructor lays out the controls on Picture1 and wires
 * each click and text change to its handler through RunGuarded. Show runs Form_Load under the same
 * guard and shows the window only when Form_Load finished. Closing hides the window, then runs
 * Form_Terminate and ends the program. EngineWindowFound finds a running engine by its window
 * title and records its task in EngineTask, which Form_Terminate uses to send it Ctrl+C.
 */
#include "frontend/frmMain.h"

#include "assets/Pictures.h"
#include "frontend/EngineContract.h"
#include "platform/AppError.h"
#include "platform/ErrorGuard.h"
#include "platform/qt/Twips.h"
#include "settings/PlatformTests.h"

#include <QCloseEvent>

#include <limits>

namespace {

// Line feed, then carriage return: one line break in a message box.
QString Br()
{
    return QString(QChar(10)) + QChar(13);
}

const QString kErrorTitle = QStringLiteral("ERROR");

}  // namespace

frmMain::frmMain(Platform& platform, ProgramSettings& settings, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                          | Qt::WindowCloseButtonHint),
      CommonDialog1(platform.ui), platform_(platform), settings_(settings)
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tolvex"));
    setWindowIcon(ProgramIcon());
    move(Px(1905), Px(2745));
    resize(Px(9630), Px(7230));
    // ConnectEvents needs the controls that BuildControls creates, so it must come second.
    BuildControls();
    ConnectEvents();
}

frmMain::~frmMain() = default;

void frmMain::BuildControls()
{
    // Picture1 fills the form and is the parent of every other control.
    Picture1 = Named(new PictureBox(this), "Picture1");
    Picture1->setGeometry(TwipsRect(0, 0, 9615, 7215));
    Picture1->setPicture(MainPicture());
    Picture1->setFocusPolicy(Qt::TabFocus);

    Label4 = Named(new Label(Picture1), "Label4");
    Label4->setGeometry(TwipsRect(240, 240, 4095, 615));
    Label4->setText(QStringLiteral("Tolvex"));
    Label4->setFont(SansSerif(24, true, true));
    Label4->setForeColor(QColor(192, 0, 0));

    Line1 = Named(new LineControl(Picture1, 360, 840, 9240, 840), "Line1");

    Label9 = Named(new Label(Picture1), "Label9");
    Label9->setGeometry(TwipsRect(7080, 240, 2295, 495));
    Label9->setFont(SansSerif(18, true));
    Label9->setForeColor(QColor(255, 0, 0));

    Label8 = Named(new Label(Picture1), "Label8");
    Label8->setGeometry(TwipsRect(360, 1080, 3615, 255));

    Label2 = Named(new Label(Picture1), "Label2");
    Label2->setProperty("Index", 1);
    Label2->setGeometry(TwipsRect(360, 1440, 6615, 615));
    Label2->setText(QStringLiteral("Tolvex derives a binding-site matrix and its description\n"
                                   "from a file of aligned DNA sequences."));

    Label3 = Named(new Label(Picture1), "Label3");
    Label3->setProperty("Index", 1);
    Label3->setGeometry(TwipsRect(360, 2040, 5775, 495));
    Label3->setText(QStringLiteral("(c) Tolvex developers\nFree software, without any warranty."));

    Label7 = Named(new Label(Picture1), "Label7");
    Label7->setGeometry(TwipsRect(360, 3240, 2295, 255));
    Label7->setText(QStringLiteral("Selected Input File :"));
    Label7->setFont(SansSerif(9.75));

    Text3 = Named(new TextBox(Picture1), "Text3");
    Text3->setGeometry(TwipsRect(360, 3600, 3615, 375));
    Text3->setFont(SansSerif(9.75));
    // Text3 is locked yet still takes focus, so its click and change handlers can run.
    Text3->setLocked(true);
    Text3->setFocusPolicy(Qt::StrongFocus);

    Label1 = Named(new Label(Picture1), "Label1");
    Label1->setGeometry(TwipsRect(360, 4320, 2775, 255));
    Label1->setText(QStringLiteral("Matrix Identification :"));
    Label1->setFont(SansSerif(9.75));

    Text1 = Named(new TextBox(Picture1), "Text1");
    Text1->setGeometry(TwipsRect(360, 4680, 3615, 375));
    Text1->setFont(SansSerif(9.75));
    QPalette white = Text1->palette();
    white.setColor(QPalette::Base, QColor(255, 255, 255));
    Text1->setPalette(white);

    Label5 = Named(new Label(Picture1), "Label5");
    Label5->setGeometry(TwipsRect(360, 5400, 3015, 255));
    Label5->setText(QStringLiteral("Matrix Description  :"));
    Label5->setFont(SansSerif(9.75));

    Text2 = Named(new TextBox(Picture1), "Text2");
    Text2->setGeometry(TwipsRect(360, 5760, 3615, 375));
    Text2->setFont(SansSerif(9.75));

    Command1 = Named(new SSCommand(Picture1), "Command1");
    Command1->setGeometry(TwipsRect(6720, 4680, 2535, 375));
    Command1->setText(QStringLiteral("Select Input File"));

    Command2 = Named(new SSCommand(Picture1), "Command2");
    Command2->setGeometry(TwipsRect(6720, 5280, 2535, 375));
    Command2->setText(QStringLiteral("Help"));

    Command4 = Named(new SSCommand(Picture1), "Command4");
    Command4->setProperty("Index", 1);
    Command4->setGeometry(TwipsRect(6720, 5880, 2535, 375));
    Command4->setText(QStringLiteral("Generate matrix description"));

    Command3 = Named(new SSCommand(Picture1), "Command3");
    Command3->setProperty("Index", 0);
    Command3->setGeometry(TwipsRect(6720, 6600, 2535, 375));
    Command3->setText(QStringLiteral("Exit"));

    for (Label* label : {Label4, Label9, Label8, Label2, Label3, Label7, Label1, Label5})
        label->setFocusPolicy(Qt::NoFocus);
    // Text boxes take any length; a line edit would cut at 32767 characters.
    for (TextBox* box : {Text3, Text1, Text2})
        box->setMaxLength(std::numeric_limits<int>::max());

    // Tab order: Picture1, then the controls inside it by their tab indexes.
    QWidget* const order[] = {Picture1, Command1, Text1, Text2, Command2, Command4, Command3, Text3};
    // Each widget is chained to the one before it: 8 widgets give 7 calls, Picture1 to Command1
    // first and Command3 to Text3 last.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void frmMain::ConnectEvents()
{
    // Command3 passes 0 and Command4 passes 1, the same values as the Index properties set in
    // BuildControls.
    connect(Command1, &SSCommand::clicked, this, [this] { RunGuarded(platform_, [this] { Command1_Click(); }); });
    connect(Command2, &SSCommand::clicked, this, [this] { RunGuarded(platform_, [this] { Command2_Click(); }); });
    connect(Command3, &SSCommand::clicked, this, [this] { RunGuarded(platform_, [this] { Command3_Click(0); }); });
    connect(Command4, &SSCommand::clicked, this, [this] { RunGuarded(platform_, [this] { Command4_Click(1); }); });
    connect(Text3, &TextBox::clicked, this, [this] { RunGuarded(platform_, [this] { Text3_Click(); }); });
    connect(Text3, &TextBox::textChanged, this, [this] { RunGuarded(platform_, [this] { Text3_Change(); }); });
}

void frmMain::Show()
{
    // loaded turns true only after Form_Load returns inside the guard, so a load that does not
    // finish leaves the window unshown.
    bool loaded = false;
    RunGuarded(platform_, [this, &loaded] {
        Form_Load();
        loaded = true;
    });
    if (loaded)
        show();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    // The Terminate event runs once the window has gone from the screen.
    event->accept();
    hide();
    RunGuarded(platform_, [this] {
        Form_Terminate();
        // EndProgram is in the same guarded call, so it runs only after Form_Terminate returns.
        platform_.system.EndProgram();
    });
}

void frmMain::Form_Load()
{
    Label8->setText(QStringLiteral("Version : ") + settings_.ReleaseText);
    Label9->hide();
    CenterOnScreen(this);
    // The file dialog and the last input directory both start in the program directory.
    CommonDialog1.InitDir = settings_.ProgDir;
    LastInputDir = settings_.ProgDir;

    // Both bits are asked, bit 0 first.
    const bool bit0 = IsPlatformBit0(platform_.system);
    const bool bit1 = IsPlatformBit1(platform_.system);
    // With either bit set and no engine window, the form stays usable. A window found gives the
    // message and ends the program. With neither bit set, the message below is shown and matrix
    // generation is disabled.
    if (bit0 || bit1) {
        if (!EngineWindowFound())
            return;
        platform_.ui.MsgBox(QStringLiteral("ERROR   Running Tolvex main engine detected !!!    ") + Br()
                                + QStringLiteral("Can't run Tolvex"),
                            Mb::Exclamation, kErrorTitle);
        platform_.system.EndProgram();
    }
    platform_.ui.MsgBox(QStringLiteral("ERROR   Can't run Tolvex main engine !!!    ") + Br()
                            + QStringLiteral("Need Windows95 or higher to run Tolvex"),
                        Mb::Exclamation, kErrorTitle);
    Command4->setEnabled(false);
}

void frmMain::Form_Terminate()
{
    // Without an engine window, closing needs nothing more.
    if (!EngineWindowFound())
        return;
    platform_.ui.MsgBox(QStringLiteral("ERROR   Running Tolvex main engine detected !!!    ") + Br()
                            + QStringLiteral("Can't run Tolvex"),
                        Mb::Exclamation, kErrorTitle);
    if (EngineTask == 0)
        return;
    // The engine's task is brought to the front so that the Ctrl+C keys reach it and stop the run.
    platform_.programs.AppActivate(EngineTask);
    platform_.programs.SendKeys(QStringLiteral("^c"));
}

// Seeks the engine's window by its title (the program directory in its long form); a window found
// makes its task the one to stop.
bool frmMain::EngineWindowFound()
{
    // The title uses the long ProgDir, whereas RunEngine builds it from the short path.
    const QString title = Engine::WindowTitle(IsPlatformBit0(platform_.system), settings_.ProgDir);
    const qint64 found = platform_.programs.FindWindow(title);
    if (found == 0)
        return false;
    EngineTask = found;
    return true;
}

void frmMain::Command3_Click(int Index)
{
    Q_UNUSED(Index);
    const int answer =
        platform_.ui.MsgBox(QStringLiteral("Do you really want to quit the program ?"), Mb::YesNo, QStringLiteral("Exit Tolvex"));
    // Any answer other than yes returns and keeps the program running.
    if (answer == Mb::AnsYes)
        platform_.system.EndProgram();
}

void frmMain::Command2_Click()
{
    try {
        // The document path is added without quotes after the program name.
        platform_.programs.Shell(QStringLiteral("Write.exe ") + settings_.ProgDir + QStringLiteral("\\Tolvex.doc"),
                                 WindowStyle::NormalFocus);
    } catch (const ProgramEnded&) {
        throw;
    } catch (...) {
        platform_.ui.MsgBox(QStringLiteral("Can't start Wordpad !"), Mb::Exclamation, kErrorTitle);
    }
}
