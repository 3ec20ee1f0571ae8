#include "DetectableAutoRepeat.h"

#include <QGuiApplication>

// After Qt's headers: Xlib's macros (KeyPress, Bool, None) clash with Qt's names.
#include <X11/XKBlib.h>

KeyRepeat AskForDetectableAutoRepeat(QGuiApplication& app)
{
    KeyRepeat repeat;
    auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return repeat;
    Bool supported = False;
    XkbSetDetectableAutoRepeat(display, True, &supported);
    unsigned int delay = 0;
    unsigned int interval = 0;
    if (XkbGetAutoRepeatRate(display, XkbUseCoreKbd, &delay, &interval) && delay > 0)
        repeat.delayMs = static_cast<int>(delay);
    return repeat;
}
