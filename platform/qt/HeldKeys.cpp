#include "HeldKeys.h"

#include "DetectableAutoRepeat.h"

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QList>
#include <QSet>
#include <QWindow>

#include <xcb/xcb.h>  // the layout of X's key events; nothing of libxcb is called

namespace {

// The repeats noted and not yet judged; Qt hands on a press soon after the server sends it.
constexpr qsizetype kRepeatsKept = 64;

bool IsClickKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space || key == Qt::Key_Select;
}

bool Types(const QKeyEvent& event)
{
    return !event.text().isEmpty() && event.text().front().isPrint();
}

// Where a click key's repeat may go: a text box types it (in a dialog only what types a
// character, as Return there would press the dialog's button); a button or anything else in a
// dialog would click again or answer what the first press opened.
bool TakesRepeat(const QWindow& window, const QKeyEvent& event)
{
    const auto* focus = qobject_cast<const QWidget*>(window.focusObject());
    if (!focus)
        return true;
    const bool inDialog = qobject_cast<const QDialog*>(focus->window()) != nullptr;
    if (qobject_cast<const QLineEdit*>(focus))
        return !inDialog || Types(event);
    return !inDialog && !qobject_cast<const QAbstractButton*>(focus);
}

// One press as the X server sent it: its key code and time.
struct XPress {
    quint32 code;
    quint32 time;
    bool operator==(const XPress&) const = default;
};

// Notes the X server's key events as they come in, and judges key events where Qt hands them to
// a window, once each, before any widget sees them. It only drops: what it lets through goes on
// at once, in its place.
class HeldKeyFilter : public QObject, public QAbstractNativeEventFilter {
public:
    using QObject::QObject;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override
    {
        if (eventType != "xcb_generic_event_t")
            return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        const auto* key = static_cast<const xcb_key_press_event_t*>(message);
        switch (event->response_type & 0x7f) {
        case XCB_KEY_PRESS:
            NoteXPress({key->detail, key->time});
            break;
        case XCB_KEY_RELEASE:
            down_.remove(key->detail);
            break;
        default:
            break;
        }
        return false;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return watched->isWindowType() && Drops(*static_cast<QWindow*>(watched), *static_cast<QKeyEvent*>(event));
        case QEvent::ApplicationStateChange:
            // Another program has the keyboard: the releases of keys held now go there.
            if (static_cast<QApplicationStateChangeEvent*>(event)->applicationState() != Qt::ApplicationActive)
                down_.clear();
            return false;
        default:
            return false;
        }
    }

private:
    void NoteXPress(const XPress& press)
    {
        if (down_.contains(press.code)) {
            if (repeats_.size() == kRepeatsKept)
                repeats_.removeFirst();
            repeats_.append(press);
        }
        down_.insert(press.code);
    }

    bool Drops(const QWindow& window, const QKeyEvent& event)
    {
        if (!IsClickKey(event.key()))
            return false;
        const XPress sent{event.nativeScanCode(), static_cast<quint32>(event.timestamp())};
        const bool repeat = (event.type() == QEvent::KeyPress && repeats_.removeOne(sent)) || event.isAutoRepeat();
        return repeat && !TakesRepeat(window, event);
    }

    // The key codes down as the X server told them.
    QSet<quint32> down_;
    // The presses the server sent while their key was down.
    QList<XPress> repeats_;
};

}  // namespace

void IgnoreHeldKeyRepeats(QApplication& app)
{
    AskForDetectableAutoRepeat(app);
    auto* filter = new HeldKeyFilter(&app);
    app.installEventFilter(filter);
    app.installNativeEventFilter(filter);
}
