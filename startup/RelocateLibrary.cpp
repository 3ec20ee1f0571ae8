/*
 * Moves every *.mat file and then every *.sel file from the installation folder into its LIBRARY
 * subfolder, showing each name in Label1 and pausing before each move. MoveFileTo shows its own
 * AppErrors, so the catch here handles the drive, directory and list steps.
 */
#include "startup/frmStartup.h"

#include "platform/AppError.h"
#include "settings/FileMoving.h"
#include "startup/MakeDirPath.h"

namespace {
const QString kLibrary = QStringLiteral("LIBRARY\\");
}

void frmStartup::RelocateLibrary()
{
    Label1->setVisible(true);
    const QString folderAsRead = settings_.InstallPath;
    // InstallPath keeps its trailing "\" from here on, as MoveFileTo needs for both folders.
    if (!settings_.InstallPath.endsWith(QLatin1Char('\\')))
        settings_.InstallPath.append(QLatin1Char('\\'));

    try {
        if (!MakeDirPath(platform_, settings_.InstallPath + kLibrary)) {
            platform_.ui.SetMousePointer(Pointer::Default);
            platform_.system.EndProgram();
        }
        platform_.ui.SetMousePointer(Pointer::Hourglass);
        platform_.files.ChangeDrive(settings_.InstallPath.left(1));
        platform_.files.ChangeDirectory(folderAsRead);

        FileList->setPattern(QStringLiteral("*.mat"));
        FileList->setPath(settings_.InstallPath);
        FileList->Refresh();
        MoveListedFiles();

        FileList->setPattern(QStringLiteral("*.sel"));
        FileList->setPath(settings_.InstallPath);
        MoveListedFiles();

        platform_.ui.SetMousePointer(Pointer::Default);
    } catch (const AppError&) {
        platform_.ui.SetMousePointer(Pointer::Default);
        platform_.system.EndProgram();
    }
}

void frmStartup::MoveListedFiles()
{
    // The count is read once. The label update and repaint come before each wait, so the name is
    // on screen during it.
    const int count = FileList->ListCount();
    for (int i = 0; i < count; ++i) {
        const QString name = FileList->List(i);
        Label1->setText(QStringLiteral("Processing file ") + name);
        repaint();
        WaitElapsed(platform_.clock, 1000, true);
        MoveFileTo(platform_, settings_.InstallPath, settings_.InstallPath + kLibrary, name);
    }
}
