#pragma once

#include <Qt>

#include <initializer_list>

// Key events as the X server and Qt's X connection deliver them: queued, and each, when its turn
// comes in whatever event loop runs, given as the server's event to the application's native
// event filters, then as Qt's key event to the window that has the keyboard then (the open modal
// window, else the focus window), through the application's event filters. A focus change comes
// as the server's keymap event, then as Qt's application state. Times are X
// server milliseconds; each call queues after what is queued already. A press comes 1 s after the
// last queued event unless said otherwise, a release 30 ms after it, repeats every 40 ms from
// 600 ms after the press on.

// A key held past the repeat delay, as X sends it to a client that asked for detectable
// auto-repeat: the press, repeats more presses, then the release.
void QueueKeyHold(Qt::Key key, Qt::KeyboardModifiers modifiers, int repeats);
// The same hold as X sends it to a client that did not ask: the repeats come as release and press
// pairs, which Qt flags as auto-repeats.
void QueueKeyHoldInPairs(Qt::Key key, Qt::KeyboardModifiers modifiers, int repeats);
// Only the repeated presses of a key held since before.
void QueueKeyRepeats(Qt::Key key, Qt::KeyboardModifiers modifiers, int repeats);
// A press gapMs after the last queued event, and its release 30 ms later.
void QueueKeyClick(Qt::Key key, Qt::KeyboardModifiers modifiers, int gapMs = 1000);
// A press alone, and a release alone.
void QueueKeyPress(Qt::Key key, Qt::KeyboardModifiers modifiers);
void QueueKeyRelease(Qt::Key key, Qt::KeyboardModifiers modifiers);
// A release that the server sends and Qt hands to no window: it went to a window that a modal box
// blocks.
void QueueKeyReleaseThatQtDrops(Qt::Key key, Qt::KeyboardModifiers modifiers);
// Another program takes the keyboard; the program gets it back while keysDown are held, as the
// server tells them with the focus change.
void QueueKeyboardLost();
void QueueKeyboardRegained(std::initializer_list<Qt::Key> keysDown);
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
