#include "FocusedKeys.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

void FocusInActiveWindow(QWidget* control)
{
    QWidget* window = control->window();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << "the window did not become active";
    control->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), control) << "the control took no focus";
}

// The X server time of the key events sent here, in milliseconds; each hold starts later than
// the last one ended.
quint64 clockMs = 1000;

void SendKey(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers, bool autoRepeat, quint64 timestamp)
{
    QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
    event.setTimestamp(timestamp);
    if (QWidget* focused = QApplication::focusWidget())
        QApplication::sendEvent(focused, &event);
}

void SendRepeatPairs(Qt::Key key, Qt::KeyboardModifiers modifiers, int repeats)
{
    for (int i = 0; i < repeats; ++i) {
        clockMs += 40;
        const bool flagged = i % 3 != 2;
        SendKey(QEvent::KeyRelease, key, modifiers, flagged, clockMs);
        SendKey(QEvent::KeyPress, key, modifiers, flagged, clockMs);
    }
}

}  // namespace

void PressKeyOnFocused(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    FocusInActiveWindow(control);
    if (!::testing::Test::HasFatalFailure())
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

void HoldKeyOnFocused(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers, int repeats)
{
    FocusInActiveWindow(control);
    if (::testing::Test::HasFatalFailure())
        return;
    clockMs += 1000;
    SendKey(QEvent::KeyPress, key, modifiers, false, clockMs);
    clockMs += 600;
    SendRepeatPairs(key, modifiers, repeats);
    clockMs += 30;
    SendKey(QEvent::KeyRelease, key, modifiers, false, clockMs);
}

void RepeatHeldKeyOnFocused(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers, int repeats)
{
    FocusInActiveWindow(control);
    if (::testing::Test::HasFatalFailure())
        return;
    clockMs += 1000;
    SendRepeatPairs(key, modifiers, repeats);
}
