#include "DetectableAutoRepeat.h"

#include <QGuiApplication>

// After Qt's headers: Xlib's macros (KeyPress, Bool, None) clash with Qt's names.
#include <X11/XKBlib.h>

bool AskForDetectableAutoRepeat(QGuiApplication& app)
{
    auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>();
    Display* display = x11 ? x11->display() : nullptr;
    if (!display)
        return false;
    Bool supported = False;
    return XkbSetDetectableAutoRepeat(display, True, &supported) && supported;
}
