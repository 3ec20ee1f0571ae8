#pragma once

class QApplication;

// A key held down clicks once. The auto-repeats of Return, Enter, Space and Select reach no
// button and no dialog as new presses or releases, also those that Qt leaves unflagged: X sends a
// repeat's release and press with one timestamp, and Qt flags the pair only when the press had come
// in by the time it took the release. So a release of such a key is held back for a moment; a
// press at its timestamp makes both a repeat, anything else lets it go on first. Installed once,
// on the application.
void IgnoreHeldKeyRepeats(QApplication& app);
