#include "KeyQueue.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QKeyEvent>
#include <QList>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <utility>

namespace {

const QEvent::Type kQueuedKey = static_cast<QEvent::Type>(QEvent::registerEventType());

// A key event to hand on, the keyboard lost (type FocusOut), or the keyboard regained with keys
// down (type FocusIn).
struct QueuedKey : QEvent {
    QueuedKey(QEvent::Type keyType, Qt::Key key, Qt::KeyboardModifiers modifiers, bool autoRepeat, quint32 timestamp,
              bool qtDrops, QList<Qt::Key> keysDown = {})
        : QEvent(kQueuedKey), keyType(keyType), key(key), modifiers(modifiers), autoRepeat(autoRepeat),
          timestamp(timestamp), qtDrops(qtDrops), keysDown(std::move(keysDown))
    {
    }
    QEvent::Type keyType;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool autoRepeat;
    quint32 timestamp;
    bool qtDrops;  // the server sends it, Qt hands it to no window
    QList<Qt::Key> keysDown;
};

// A key as X's usual keymap gives it: its code and what it types.
struct XKey {
    Qt::Key key;
    quint8 code;
    const char* text;
};
constexpr XKey kXKeys[] = {{Qt::Key_Escape, 9, "\x1b"},
                           {Qt::Key_Return, 36, "\r"},
                           {Qt::Key_Space, 65, " "},
                           {Qt::Key_Enter, 104, "\r"}};

XKey XKeyOf(Qt::Key key)
{
    for (const XKey& x : kXKeys) {
        if (x.key == key)
            return x;
    }
    return {key, 0, ""};
}

// The event as the X server sends it, through the application's native event filters.
void FilterAsXEvent(const QueuedKey& queued)
{
    xcb_key_press_event_t event = {};
    event.response_type = queued.keyType == QEvent::KeyPress ? XCB_KEY_PRESS : XCB_KEY_RELEASE;
    event.detail = XKeyOf(queued.key).code;
    event.time = queued.timestamp;
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent(QByteArrayLiteral("xcb_generic_event_t"), &event, &result);
}

// The keys down as the server tells them right after a focus change, through the application's
// native event filters.
void FilterAsKeymap(const QList<Qt::Key>& keysDown)
{
    xcb_keymap_notify_event_t event = {};
    event.response_type = XCB_KEYMAP_NOTIFY;
    for (const Qt::Key key : keysDown) {
        const quint8 code = XKeyOf(key).code;
        event.keys[code / 8 - 1] |= static_cast<quint8>(1u << (code % 8));
    }
    qintptr result = 0;
    QAbstractEventDispatcher::instance()->filterNativeEvent(QByteArrayLiteral("xcb_generic_event_t"), &event, &result);
}

// What Qt tells the application when its windows lose the keyboard to another program, and when
// they get it back.
void SetApplicationState(Qt::ApplicationState state)
{
    QApplicationStateChangeEvent change(state);
    QCoreApplication::sendEvent(qApp, &change);
}

// The window that has the keyboard: a modal window takes it as it shows. Where Qt has no focus
// window for a moment (a dialog has just closed), the keyboard stays where it was.
QWindow* KeyboardWindow(QPointer<QWindow>& last)
{
    if (QWidget* modal = QApplication::activeModalWidget())
        last = modal->windowHandle();
    else if (QGuiApplication::focusWindow())
        last = QGuiApplication::focusWindow();
    return last;
}

class KeyQueue : public QObject {
public:
    void Queue(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers, bool autoRepeat, bool qtDrops = false,
               QList<Qt::Key> keysDown = {})
    {
        ++queued_;
        QCoreApplication::postEvent(
            this, new QueuedKey(type, key, modifiers, autoRepeat, clockMs, qtDrops, std::move(keysDown)));
    }
    bool Delivered() const { return queued_ == 0; }

    // The X server time of the events queued here.
    quint32 clockMs = 1000;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != kQueuedKey)
            return QObject::event(event);
        const auto* queued = static_cast<const QueuedKey*>(event);
        --queued_;
        if (queued->keyType == QEvent::FocusOut) {
            SetApplicationState(Qt::ApplicationInactive);
            return true;
        }
        if (queued->keyType == QEvent::FocusIn) {
            FilterAsKeymap(queued->keysDown);
            SetApplicationState(Qt::ApplicationActive);
            return true;
        }
        FilterAsXEvent(*queued);
        if (queued->qtDrops)
            return true;
        if (QWindow* window = KeyboardWindow(keyboard_)) {
            const XKey x = XKeyOf(queued->key);
            QKeyEvent key(queued->keyType, queued->key, queued->modifiers, x.code, 0, 0, QString::fromLatin1(x.text),
                          queued->autoRepeat);
            key.setTimestamp(queued->timestamp);
            QCoreApplication::sendEvent(window, &key);
        }
        return true;
    }

private:
    int queued_ = 0;
    QPointer<QWindow> keyboard_;
};

KeyQueue& Keys()
{
    static auto* const keys = new KeyQueue;  // lives as long as the test program
    return *keys;
}

}  // namespace

void QueueKeyRepeats(Qt::Key key, Qt::KeyboardModifiers modifiers, int repeats)
{
    for (int i = 0; i < repeats; ++i) {
        Keys().clockMs += 40;
        Keys().Queue(QEvent::KeyPress, key, modifiers, false);
    }
}

void QueueKeyHold(Qt::Key key, Qt::KeyboardModifiers modifiers, int repeats)
{
    QueueKeyPress(key, modifiers);
    Keys().clockMs += 560;
    QueueKeyRepeats(key, modifiers, repeats);
    QueueKeyRelease(key, modifiers);
}

// The release and the press of a pair share a timestamp.
void QueueKeyHoldInPairs(Qt::Key key, Qt::KeyboardModifiers modifiers, int repeats)
{
    QueueKeyPress(key, modifiers);
    Keys().clockMs += 560;
    for (int i = 0; i < repeats; ++i) {
        Keys().clockMs += 40;
        Keys().Queue(QEvent::KeyRelease, key, modifiers, true);
        Keys().Queue(QEvent::KeyPress, key, modifiers, true);
    }
    QueueKeyRelease(key, modifiers);
}

void QueueKeyClick(Qt::Key key, Qt::KeyboardModifiers modifiers, int gapMs)
{
    Keys().clockMs += static_cast<quint32>(gapMs);
    Keys().Queue(QEvent::KeyPress, key, modifiers, false);
    QueueKeyRelease(key, modifiers);
}

void QueueKeyPress(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    Keys().clockMs += 1000;
    Keys().Queue(QEvent::KeyPress, key, modifiers, false);
}

void QueueKeyRelease(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    Keys().clockMs += 30;
    Keys().Queue(QEvent::KeyRelease, key, modifiers, false);
}

void QueueKeyReleaseThatQtDrops(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    Keys().clockMs += 30;
    Keys().Queue(QEvent::KeyRelease, key, modifiers, false, true);
}

void QueueKeyboardLost()
{
    Keys().Queue(QEvent::FocusOut, Qt::Key_unknown, Qt::NoModifier, false);
}

void QueueKeyboardRegained(std::initializer_list<Qt::Key> keysDown)
{
    Keys().Queue(QEvent::FocusIn, Qt::Key_unknown, Qt::NoModifier, false, false, QList<Qt::Key>(keysDown));
}

bool QueuedKeysDelivered()
{
    return Keys().Delivered();
}
