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

void SendKey(QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers, bool autoRepeat)
{
    QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
    if (QWidget* focused = QApplication::focusWidget())
        QApplication::sendEvent(focused, &event);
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
    SendKey(QEvent::KeyPress, key, modifiers, false);
    for (int i = 0; i < repeats; ++i) {
        SendKey(QEvent::KeyRelease, key, modifiers, true);
        SendKey(QEvent::KeyPress, key, modifiers, true);
    }
    SendKey(QEvent::KeyRelease, key, modifiers, false);
}

void RepeatHeldKeyOnFocused(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers, int repeats)
{
    FocusInActiveWindow(control);
    if (::testing::Test::HasFatalFailure())
        return;
    for (int i = 0; i < repeats; ++i)
        SendKey(QEvent::KeyPress, key, modifiers, true);
}
