#pragma once

class QApplication;

// A key held down clicks once, and every other key reaches the program as and when it came.
// Under X the program asks the server for detectable auto-repeat, so that a held key comes as
// repeated presses and one release at the real release; which keys are down is read off the
// server's own key events, as they come in and before Qt hands them to a window (Qt drops those
// for a window that a modal box blocks), and off the keys down that the server tells with each
// focus change into a window of the program: a key held while another program had the keyboard,
// or pressed there, is down here too, and one released there is not. A press of Return, keypad
// Enter, Space or Select while that key is down, or one that Qt flags as a repeat, then reaches no
// button and nothing in a dialog but a text box that it types into. Where the server has no XKB, a
// held key comes as release and press pairs, and Qt's repeat flag tells the repeats; where there
// is no X server (Wayland, offscreen), Qt's flag is the whole rule, and nothing is known of keys
// held while the keyboard was elsewhere. Installed once, on the application, before its first
// window.
void IgnoreHeldKeyRepeats(QApplication& app);
