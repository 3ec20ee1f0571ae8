#pragma once

class QApplication;

// A key held down clicks once, and every other key reaches the program as and when it came.
// Under X the program asks the server for detectable auto-repeat, so that a held key comes as
// repeated presses and one release at the real release. A press of Return, keypad Enter, Space or
// Select while that key is down, or one that Qt flags as a repeat, then reaches no button and
// nothing in a dialog but a text box that it types into. A press that comes longer after the key's
// last press than the server's repeat delay (and some) is a new one: the release went to a window
// that had gone. Where the server cannot be asked (no XKB, Wayland, offscreen), a held key comes as
// release and press pairs and Qt's repeat flag is the whole rule. Held keys are forgotten when the
// program loses the keyboard. Installed once, on the application.
void IgnoreHeldKeyRepeats(QApplication& app);
