#include "HeldKeys.h"

#include "DetectableAutoRepeat.h"
#include "KeymapOnFocus.h"

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QList>
#include <QPlatformSurfaceEvent>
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
// dialog would click again or answer what the first press opened. A combo box's list, opened from
// a dialog, is a window of its own and takes repeats: Return there takes the choice and closes the
// list at the first press, so the repeats that follow reach the dialog, and Space in a list only
// selects the item that is current already. The name field's completions have the name field as
// their focus, and are judged as it is.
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
        case XCB_KEYMAP_NOTIFY:
            NoteKeymap(*static_cast<const xcb_keymap_notify_event_t*>(message));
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
        case QEvent::PlatformSurface:
            if (watched->isWindowType()
                && static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() == QPlatformSurfaceEvent::SurfaceCreated)
                AskForKeymapOnFocus(*static_cast<QWindow*>(watched));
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

    // The keys down as the server tells them at a focus change or an entry of the pointer: a key
    // held while another program had the keyboard, or pressed there, is down here too.
    void NoteKeymap(const xcb_keymap_notify_event_t& keymap)
    {
        down_.clear();
        // Byte i holds key codes 8 (i + 1) to 8 (i + 1) + 7, the lowest bit first.
        for (quint32 i = 0; i < sizeof keymap.keys; ++i) {
            for (quint32 bit = 0; bit < 8; ++bit) {
                if (keymap.keys[i] & (1u << bit))
                    down_.insert(8 * (i + 1) + bit);
            }
        }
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
