#pragma once

#include <Qt>

class QWidget;

// Activates the window of control and gives control the keyboard focus.
void FocusInActiveWindow(QWidget* control);
// The same, then types key (press and release) straight to the focused widget.
void PressKeyOnFocused(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
