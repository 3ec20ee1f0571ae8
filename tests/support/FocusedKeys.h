#pragma once

#include <Qt>

class QWidget;

// Activates the window of control, gives control the keyboard focus and types key (press and
// release) to the focused widget, as the keyboard does.
void PressKeyOnFocused(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
