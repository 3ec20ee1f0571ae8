/*
 * Builds the help window's controls at fixed twip positions and fills its list from the help text
 * file in the program directory when the window loads. Show runs Form_Load before show, so the
 * list is complete the first time the window is painted. Read errors, both AppError and out of
 * memory, are caught inside the guard and become three error entries in the list instead of ending
 * the program. The CLOSE button enables the main window again and closes this one, which deletes
 * it.
 */
#include "frmHelp.h"

#include "assets/Pictures.h"
#include "platform/AppError.h"
#include "platform/ErrorGuard.h"
#include "platform/qt/Twips.h"

#include <new>

namespace {

const QString kHelpFile = QStringLiteral("\\Tolvex.txt");

}  // namespace

frmHelp::frmHelp(Platform& platform, const ProgramSettings& settings, QWidget* mainWindow)
    : QWidget(nullptr, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      platform_(platform), settings_(settings), mainWindow_(mainWindow)
{
    setObjectName(QStringLiteral("frmHelp"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Help"));
    // Sizes are given in twips and converted by Px; the fixed size means the window cannot be
    // resized.
    setFixedSize(Px(8025), Px(6000));
    move(Px(2655), Px(1695));
    BuildControls();
}

void frmHelp::BuildControls()
{
    Picture1 = Named(new PictureBox(this), "Picture1");
    Picture1->setGeometry(TwipsRect(0, 0, 8055, 6015));
    Picture1->setPicture(HelpPicture());
    Picture1->setFocusPolicy(Qt::TabFocus);

    Label1 = Named(new Label(Picture1), "Label1");
    Label1->setGeometry(TwipsRect(240, 240, 4335, 615));
    Label1->setText(QStringLiteral("Tolvex HELP"));
    Label1->setFont(SansSerif(24, true, true));
    Label1->setForeColor(QColor(192, 0, 0));

    Line1 = Named(new LineControl(Picture1, 360, 840, 7680, 840), "Line1");

    List1 = Named(new ListBox(Picture1), "List1");
    List1->setGeometry(TwipsRect(360, 1320, 7335, 3630));
    List1->setFont(SansSerif(9.75));
    List1->setSortingEnabled(false);

    SSCommand1 = Named(new SSCommand(Picture1), "SSCommand1");
    SSCommand1->setGeometry(TwipsRect(6120, 5400, 1575, 375));
    SSCommand1->setText(QStringLiteral("CLOSE"));
    SSCommand1->setFont(SansSerif(8.25));
    connect(SSCommand1, &SSCommand::clicked, this, [this] { SSCommand1_Click(); });

    setTabOrder(Picture1, List1);
    setTabOrder(List1, SSCommand1);
}

void frmHelp::Show()
{
    Form_Load();
    show();
}

void frmHelp::Form_Load()
{
    // Errors caught inside this lambda never reach the guard, so a missing or unreadable help file
    // leaves the window open with error entries.
    RunGuarded(platform_, [this] {
        try {
            CenterOnScreen(this);
            if (settings_.ProgDir.isEmpty()) {
                List1->AddItem(settings_.ProgDir + QStringLiteral("\\Tolvex.txt not found "));
                return;
            }
            ListHelpText();
        } catch (const AppError&) {
            // Lines read before the error stay in the list, and the error entries follow them.
            AddErrorEntries();
        } catch (const std::bad_alloc&) {
            AddErrorEntries();
        }
    });
}

void frmHelp::ListHelpText()
{
    // OpenInput raises for a missing file (53), a missing folder (76) and the other cases listed
    // in Files; the raise is handled in Form_Load.
    const std::unique_ptr<LineReader> reader = platform_.files.OpenInput(settings_.ProgDir + kHelpFile);
    while (!reader->AtEnd())
        List1->AddItem(reader->ReadLine());
    // If ReadLine raises, this Close is not reached, and the reader is only destroyed by the
    // unique_ptr.
    reader->Close();
}

void frmHelp::AddErrorEntries()
{
    List1->AddItem(QStringLiteral("Error :"));
    List1->AddItem(QStringLiteral("File Pendrel.doc not found !!!"));
    List1->AddItem(QStringLiteral("Please reinstall Pendrelscope"));
}

void frmHelp::SSCommand1_Click()
{
    RunGuarded(platform_, [this] {
        // mainWindow_ is a QPointer, so a main window destroyed in the meantime reads as null and
        // is skipped.
        if (mainWindow_)
            mainWindow_->setEnabled(true);
        close();
    });
}
