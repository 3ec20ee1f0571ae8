/*
 * Decides what to tell the user once the engine's window has gone. If the error log reports an
 * error, it offers to open the log. Otherwise it moves the result files named after Text3's stem
 * from the program directory into its Library folder and reports them. The helpers in the
 * anonymous namespace only build message texts. CollectRunOutcome reads settings_.ProgDir, then
 * consults ErrorLog, Engine and MoveFileTo in that order.
 */
#include "frontend/frmMain.h"

#include "frontend/EngineContract.h"
#include "frontend/ErrorLog.h"
#include "settings/FileMoving.h"

namespace {

// Character 10 then character 13, the line break of every message.
QString Br()
{
    return QString(QChar(10)) + QChar(13);
}

QString EngineErrorQuestion()
{
    return QStringLiteral("Tolvex ERROR detected !!     ") + Br() + QStringLiteral("Display Tolvex logfile ??");
}

QString ResultFilesMessage(const QString& stem, const QString& libraryFolder)
{
    const QString indent = QStringLiteral("      ");
    return QStringLiteral(" The result files are :                         ") + Br()
        + indent + stem + QStringLiteral("ali") + Br()
        + indent + stem + QStringLiteral("mat") + Br()
        + indent + stem + QStringLiteral("sel") + Br()
        + QStringLiteral("Directory :") + libraryFolder;
}

QString MissingResultsMessage()
{
    return QStringLiteral(" Can't find Quorix's outfiles  !                    ") + Br()
        + QStringLiteral(" May be an error in QUORIX.") + Br();
}

}  // namespace

// After the engine's window has gone: the error log's verdict, then Notepad or the result files.
// Every way out ends the busy state.
void frmMain::CollectRunOutcome()
{
    const QString progDir = settings_.ProgDir;
    const QString logPath = ErrorLog::Path(progDir);

    // An error in the log takes precedence: in that case no result file is looked for or moved.
    if (ErrorLog::HasError(platform_.files, logPath)) {
        const int answer = platform_.ui.MsgBox(EngineErrorQuestion(), Mb::YesNo | Mb::Critical | Mb::DefaultButton2,
                                               QStringLiteral("Error"));
        // The busy state ends before the log is opened, so the window is usable whichever answer
        // was given.
        Label9->setVisible(false);
        Command4->setEnabled(true);
        setEnabled(true);
        if (answer == Mb::AnsYes) {
            const qint64 notepad = platform_.programs.Shell(QStringLiteral("notepad ") + logPath, WindowStyle::NormalFocus);
            platform_.programs.AppActivate(notepad);
        }
        return;
    }

    Label9->setVisible(false);
    Command4->setEnabled(true);

    const QString stem = Engine::ResultStem(Text3->text());
    const QString sourceFolder = progDir + QLatin1Char('\\');
    const QString libraryFolder = progDir + QStringLiteral("\\Library\\");
    bool selFound = false;
    // Every result file that is found is moved, but only the presence of the "sel" file decides
    // which message follows. If "sel" is missing while the others exist, those are still moved and
    // the missing-results message still appears.
    for (const QString& extension : Engine::ResultExtensions()) {
        const QString name = stem + extension;
        const bool found = platform_.files.FileExists(sourceFolder + name);
        if (found)
            MoveFileTo(platform_, sourceFolder, libraryFolder, name);
        if (extension == QLatin1String("sel"))
            selFound = found;
    }

    if (selFound)
        platform_.ui.MsgBox(ResultFilesMessage(stem, libraryFolder), Mb::Information, QStringLiteral("INFO"));
    else
        platform_.ui.MsgBox(MissingResultsMessage(), Mb::Information, QStringLiteral("ERROR"));
    // The window is enabled only after the message box has been dismissed.
    setEnabled(true);
}
