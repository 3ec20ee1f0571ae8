#pragma once

#include <Qt>

// Key events as X and Qt's X connection deliver them: queued, and each handed, when its turn
// comes in whatever event loop runs, to the window that has the keyboard then (the open modal
// window, else the focus window), through the application's event filters. Times are X server
// milliseconds; each call starts later than the last queued event.

// A key held past the repeat delay: the press, repeats pairs of a release and a press that share
// a timestamp, then the release. Qt flags such pairs as auto-repeats but misses some: every third
// pair here comes unflagged.
void QueueKeyHold(Qt::Key key, Qt::KeyboardModifiers modifiers, int repeats);
// Only the pairs of a key held since before.
void QueueKeyRepeats(Qt::Key key, Qt::KeyboardModifiers modifiers, int repeats);
// A press gapMs after the last queued event, and its release 30 ms later.
void QueueKeyClick(Qt::Key key, Qt::KeyboardModifiers modifiers, int gapMs = 1000);
// True once every queued event has been handed on.
bool QueuedKeysDelivered();

// The keys that click a focused button: Return and the keypad's Enter at the press, Space at its
// release.
struct ClickKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
    bool clicksAtRelease;
};
inline constexpr ClickKey kClickKeys[] = {{Qt::Key_Return, Qt::NoModifier, "Return", false},
                                          {Qt::Key_Enter, Qt::KeypadModifier, "the keypad's Enter", false},
                                          {Qt::Key_Space, Qt::NoModifier, "Space", true}};
