#pragma once

#include "platform/Platform.h"
#include "platform/qt/Controls.h"
#include "settings/ProgramSettings.h"

#include <QPointer>
#include <QWidget>

// The help window: lists "Tolvex.txt" of the program directory, one line to an entry.
// A top-level tool window (not in the task bar). Create it with new: closing it deletes it.
class frmHelp : public QWidget {
    Q_OBJECT
public:
    // mainWindow: the window that the CLOSE button enables again (may be null).
    frmHelp(Platform& platform, const ProgramSettings& settings, QWidget* mainWindow);

    // Loads the window (its Load event fills the list) and shows it.
    void Show();

    // Event handlers. Each runs inside the error guard.
    void Form_Load();
    void SSCommand1_Click();

    // Controls, named as in the design; Qt object names are the same.
    PictureBox* Picture1;
    Label* Label1;
    LineControl* Line1;
    ListBox* List1;
    SSCommand* SSCommand1;

private:
    void BuildControls();
    // Adds the lines of the help text file to List1; raises on the first error.
    void ListHelpText();
    void AddErrorEntries();

    Platform& platform_;
    const ProgramSettings& settings_;
    QPointer<QWidget> mainWindow_;
};
