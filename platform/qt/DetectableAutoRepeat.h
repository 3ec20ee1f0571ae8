#pragma once

class QGuiApplication;

// Asks the X server of app's connection to send a held key as repeated presses and one release
// (XKB's per-client detectable auto-repeat). False where there is no X connection or no XKB.
bool AskForDetectableAutoRepeat(QGuiApplication& app);
