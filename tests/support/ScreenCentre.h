#pragma once

#include <QPoint>

class QWidget;

// Expects the shown window to be centred on its screen. designPlace is where the window stood
// before its Load event; it must lie off the centre, or the check could not tell the two apart.
void ExpectCentredOnScreen(const QWidget* window, QPoint designPlace);
