#pragma once

#include "frontend/frmMain.h"

#include <QSignalBlocker>

// What a user has chosen and typed before "Generate matrix description": the accepted input file
// (its path and its title in Text3, written without a selection), identification and description.
inline void SetRunInputs(frmMain& window, const QString& inputPath, const QString& title,
                         const QString& identification, const QString& description)
{
    window.InputPath = inputPath;
    const QSignalBlocker quiet(window.Text3);
    window.Text3->setText(title);
    window.Text1->setText(identification);
    window.Text2->setText(description);
}
