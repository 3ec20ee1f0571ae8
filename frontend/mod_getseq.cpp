#include "frontend/frmMain.h"

#include "frontend/CheckSequenceFile.h"
#include "platform/AppError.h"

#include <exception>

void frmMain::Command1_Click()
{
    SelectingInput = true;
    mod_getseq();
    SelectingInput = false;
}

void frmMain::Text3_Click()
{
    SelectingInput = true;
    mod_getseq();
    SelectingInput = false;
}

// A change from outside a selection starts one; marked as a selection, its own writing of Text3
// starts no second one inside it.
void frmMain::Text3_Change()
{
    if (SelectingInput)
        return;
    SelectingInput = true;
    mod_getseq();
    SelectingInput = false;
}

// Shows the file-open dialog until a file passes the check or the dialog is cancelled. Only an
// accepted file becomes the input; any error ends the selection silently.
void frmMain::mod_getseq()
{
    try {
        for (;;) {
            CommonDialog1.Filter = QStringLiteral("Sequencefile (*.seq)|*.seq|All Files (*.*)|*.*|");
            CommonDialog1.FileName = QStringLiteral("*.seq");
            CommonDialog1.DefaultExt = QStringLiteral(".seq");
            CommonDialog1.InitDir = LastInputDir;
            if (!CommonDialog1.ShowOpen(this))
                return;

            const QString chosen = CommonDialog1.FileName;
            if (CheckSequenceFile(platform_.files, chosen))
                break;
            platform_.ui.MsgBox(QStringLiteral("Selected sequencefile contains more than 200 sequences ! ") + QChar(10)
                                    + QChar(13) + QStringLiteral("Please select another sequencefile."),
                                Mb::Exclamation, QStringLiteral("Error"));
        }

        InputPath = CommonDialog1.FileName;
        const QString title = CommonDialog1.FileTitle;
        Text3->setText(title);
        // The identification is the title less its last four characters; a shorter title ends here.
        if (title.size() < 4)
            return;
        Text1->setText(title.left(title.size() - 4));
        LastInputDir = platform_.files.CurrentDirectory();
    } catch (const std::exception&) {
        // AppError and out of memory alike: the selection ends, nothing more changes.
    }
}
