#pragma once

class QWindow;

// Asks the X server to follow every focus change into the top-level window, and every entry of
// the pointer, with the keys down at that moment (a KeymapNotify event, in order with the key
// events). Nothing where there is no X connection.
void AskForKeymapOnFocus(QWindow& window);
