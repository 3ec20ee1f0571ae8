#pragma once

class QGuiApplication;

// How the X server repeats a held key.
struct KeyRepeat {
    // The time from a press to its first repeat; the later ones come faster.
    int delayMs = 660;  // X's default
};

// Asks the X server of app's connection to send a held key as repeated presses and one release
// (XKB's per-client detectable auto-repeat), and reads its repeat delay. Where there is no X
// connection or no XKB, nothing is asked and the default delay is given.
KeyRepeat AskForDetectableAutoRepeat(QGuiApplication& app);
