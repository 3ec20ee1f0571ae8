#pragma once

#include <Qt>

class QWidget;

// Activates the window of control, gives control the keyboard focus and types key (press and
// release) to the focused widget, as the keyboard does.
void PressKeyOnFocused(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The same, with the key held past the repeat delay: the press, repeats auto-repeated presses
// (each after an auto-repeated release, as X11 sends them), and the release.
void HoldKeyOnFocused(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers, int repeats);
// Only the auto-repeated presses of a key held since before control's window showed.
void RepeatHeldKeyOnFocused(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers, int repeats);
