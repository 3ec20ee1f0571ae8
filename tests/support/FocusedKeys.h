#pragma once

#include <Qt>

class QWidget;

// Activates the window of control, gives control the keyboard focus and types key (press and
// release) to the focused widget, as the keyboard does.
void PressKeyOnFocused(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// The same, with the key held past the repeat delay, as X sends it: the press, then repeats pairs
// of a release and a press that share a timestamp, then the release. Qt flags such pairs as
// auto-repeats, but misses some (every third pair here comes unflagged).
void HoldKeyOnFocused(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers, int repeats);
// Only the pairs of a key held since before control's window showed.
void RepeatHeldKeyOnFocused(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers, int repeats);
