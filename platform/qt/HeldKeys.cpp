#include "HeldKeys.h"

#include "DetectableAutoRepeat.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QHash>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWindow>

namespace {

// How much later than the repeat delay a repeat may come, on a busy server.
constexpr quint64 kRepeatLatenessMs = 300;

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

// Judges key events where the window system hands them to a window, once each, before any widget
// sees them. It only drops: what it lets through goes on at once, in its place.
class HeldKeyFilter : public QObject {
public:
    HeldKeyFilter(QObject* parent, int repeatDelayMs)
        : QObject(parent), longestRepeatGapMs_(static_cast<quint64>(repeatDelayMs) + kRepeatLatenessMs)
    {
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
    bool Drops(const QWindow& window, const QKeyEvent& event)
    {
        if (!IsClickKey(event.key()))
            return false;
        return NoteRepeat(event) && !TakesRepeat(window, event);
    }

    // Notes whether the key is down, and since when it last pressed; true when event repeats a
    // key held down. A press longer after the last one than any repeat comes is a new press: the
    // key's release went to a window that had gone.
    bool NoteRepeat(const QKeyEvent& event)
    {
        if (event.type() == QEvent::KeyRelease) {
            down_.remove(event.key());
            return event.isAutoRepeat();
        }
        const auto last = down_.constFind(event.key());
        const bool held = last != down_.cend()
                          && (event.timestamp() == 0 || *last == 0 || event.timestamp() - *last <= longestRepeatGapMs_);
        down_.insert(event.key(), event.timestamp());
        return held || event.isAutoRepeat();
    }

    const quint64 longestRepeatGapMs_;
    // The keys held down, each with the time of its last press (0 where the window system gave
    // none).
    QHash<int, quint64> down_;
};

}  // namespace

void IgnoreHeldKeyRepeats(QApplication& app)
{
    const KeyRepeat repeat = AskForDetectableAutoRepeat(app);
    app.installEventFilter(new HeldKeyFilter(&app, repeat.delayMs));
}
