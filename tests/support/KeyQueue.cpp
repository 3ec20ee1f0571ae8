#include "KeyQueue.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace {

const QEvent::Type kQueuedKey = static_cast<QEvent::Type>(QEvent::registerEventType());

struct QueuedKey : QEvent {
    QueuedKey(QEvent::Type keyType, Qt::Key key, Qt::KeyboardModifiers modifiers, bool autoRepeat, quint64 timestamp)
        : QEvent(kQueuedKey), keyType(keyType), key(key), modifiers(modifiers), autoRepeat(autoRepeat),
          timestamp(timestamp)
    {
    }
    QEvent::Type keyType;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool autoRepeat;
    quint64 timestamp;
};

// The window that has the keyboard: a modal window takes it as it shows.
QWindow* KeyboardWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal->windowHandle();
    return QGuiApplication::focusWindow();
}

class KeyQueue : public QObject {
public:
    void Queue(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
    {
        ++queued_;
        QCoreApplication::postEvent(this, new QueuedKey(type, key, modifiers, autoRepeat, clockMs));
    }
    bool Delivered() const { return queued_ == 0; }

    // The X server time of the events queued here.
    quint64 clockMs = 1000;

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != kQueuedKey)
            return QObject::event(event);
        const auto* queued = static_cast<const QueuedKey*>(event);
        --queued_;
        if (QWindow* window = KeyboardWindow()) {
            QKeyEvent key(queued->keyType, queued->key, queued->modifiers, QString(), queued->autoRepeat);
            key.setTimestamp(queued->timestamp);
            QCoreApplication::sendEvent(window, &key);
        }
        return true;
    }

private:
    int queued_ = 0;
};

KeyQueue& Keys()
{
    static auto* const keys = new KeyQueue;  // lives as long as the test program
    return *keys;
}

// Repeats pairs 40 ms apart, every third one unflagged.
void QueuePairs(Qt::Key key, Qt::KeyboardModifiers modifiers, int repeats)
{
    KeyQueue& keys = Keys();
    for (int i = 0; i < repeats; ++i) {
        keys.clockMs += 40;
        const bool flagged = i % 3 != 2;
        keys.Queue(QEvent::KeyRelease, key, modifiers, flagged);
        keys.Queue(QEvent::KeyPress, key, modifiers, flagged);
    }
}

}  // namespace

void QueueKeyRepeats(Qt::Key key, Qt::KeyboardModifiers modifiers, int repeats)
{
    Keys().clockMs += 1000;
    QueuePairs(key, modifiers, repeats);
}

void QueueKeyHold(Qt::Key key, Qt::KeyboardModifiers modifiers, int repeats)
{
    KeyQueue& keys = Keys();
    keys.clockMs += 1000;
    keys.Queue(QEvent::KeyPress, key, modifiers, false);
    keys.clockMs += 560;  // the first repeat comes 600 ms after the press
    QueuePairs(key, modifiers, repeats);
    keys.clockMs += 30;
    keys.Queue(QEvent::KeyRelease, key, modifiers, false);
}

void QueueKeyClick(Qt::Key key, Qt::KeyboardModifiers modifiers, int gapMs)
{
    KeyQueue& keys = Keys();
    keys.clockMs += static_cast<quint64>(gapMs);
    keys.Queue(QEvent::KeyPress, key, modifiers, false);
    keys.clockMs += 30;
    keys.Queue(QEvent::KeyRelease, key, modifiers, false);
}

bool QueuedKeysDelivered()
{
    return Keys().Delivered();
}
