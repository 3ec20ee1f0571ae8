/*
 * Keeps the last release's key and time; a press of that key at the same nonzero timestamp is a
 * repeat.
 */
#include "KeyRepeats.h"

#include <QKeyEvent>

bool KeyRepeats::Repeats(const QKeyEvent& event)
{
    if (event.type() == QEvent::KeyRelease) {
        releasedKey_ = event.key();
        releasedAt_ = event.timestamp();
        return event.isAutoRepeat();
    }
    return event.isAutoRepeat()
           || (event.timestamp() != 0 && event.key() == releasedKey_ && event.timestamp() == releasedAt_);
}
