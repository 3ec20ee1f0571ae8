#pragma once

#include <QtGlobal>

class QKeyEvent;

// Tells the auto-repeats of a held key from new presses. Qt flags most repeats, but not one whose
// release it took before the press that follows had come in. X sends such a pair with one
// timestamp, so a press at the time of the same key's last release repeats too.
class KeyRepeats {
public:
    // Takes note of a key event; true when it only repeats a held key.
    bool Repeats(const QKeyEvent& event);

private:
    int releasedKey_ = 0;
    quint64 releasedAt_ = 0;
};
