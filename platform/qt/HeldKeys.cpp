#include "HeldKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <memory>
#include <utility>

namespace {

// How long a release waits for the press of its repeat; X sends the two at once.
constexpr int kRepeatPressWaitMs = 50;

bool IsClickKey(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space || key == Qt::Key_Select;
}

// Click keys press buttons and answer dialogs; elsewhere (a text box) their repeats type on.
bool TakesClickKeys(QWindow* window)
{
    const auto* focus = qobject_cast<const QWidget*>(window->focusObject());
    return focus && (qobject_cast<const QAbstractButton*>(focus) || qobject_cast<const QDialog*>(focus->window()));
}

// Judges key events where the window system hands them to a window, once each, before any widget
// sees them.
class HeldKeyFilter : public QObject {
public:
    explicit HeldKeyFilter(QObject* parent) : QObject(parent)
    {
        wait_.setSingleShot(true);
        wait_.setInterval(kRepeatPressWaitMs);
        connect(&wait_, &QTimer::timeout, this, &HeldKeyFilter::SendHeldRelease);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWindowType() || event == resending_)
            return false;
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return TakesKey(static_cast<QWindow*>(watched), static_cast<QKeyEvent*>(event));
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            SendHeldRelease();
            return false;
        default:
            return false;
        }
    }

private:
    // True when event only repeats a held key: it is taken.
    bool TakesKey(QWindow* window, QKeyEvent* event)
    {
        const bool press = event->type() == QEvent::KeyPress;
        if (press && held_ && SameMoment(*event, held_->key(), held_->timestamp())) {
            DropHeldRelease();
            return true;
        }
        SendHeldRelease();
        if (!IsClickKey(event->key()) || !TakesClickKeys(window))
            return false;
        if (press)
            return event->isAutoRepeat() || SameMoment(*event, releasedKey_, releasedAt_);
        releasedKey_ = event->key();
        releasedAt_ = event->timestamp();
        if (event->isAutoRepeat())
            return true;
        if (event->timestamp() == 0)
            return false;  // no time to match a press by
        held_.reset(static_cast<QKeyEvent*>(event->clone()));
        heldFor_ = window;
        wait_.start();
        return true;
    }

    static bool SameMoment(const QKeyEvent& event, int key, quint64 timestamp)
    {
        return event.timestamp() != 0 && event.key() == key && event.timestamp() == timestamp;
    }

    void DropHeldRelease()
    {
        wait_.stop();
        held_.reset();
        heldFor_.clear();
    }

    // The held release goes on to its window; what that starts (a click that opens a box) may
    // run an event loop, in which the filter judges again.
    void SendHeldRelease()
    {
        if (!held_)
            return;
        const std::unique_ptr<QKeyEvent> release = std::move(held_);
        const QPointer<QWindow> window = heldFor_;
        DropHeldRelease();
        if (!window)
            return;
        const QEvent* const outer = std::exchange(resending_, release.get());
        QCoreApplication::sendEvent(window, release.get());
        resending_ = outer;
    }

    int releasedKey_ = 0;
    quint64 releasedAt_ = 0;
    std::unique_ptr<QKeyEvent> held_;
    QPointer<QWindow> heldFor_;
    QTimer wait_;
    const QEvent* resending_ = nullptr;
};

}  // namespace

void IgnoreHeldKeyRepeats(QApplication& app)
{
    app.installEventFilter(new HeldKeyFilter(&app));
}
