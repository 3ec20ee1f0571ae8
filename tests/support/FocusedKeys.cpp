/*
 * Gives a control the keyboard focus inside its activated window and types keys straight to it. A
 * test fails fatally when the window does not activate or the control does not take the focus.
 */
#include "FocusedKeys.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

void FocusInActiveWindow(QWidget* control)
{
    QWidget* window = control->window();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window)) << "the window did not become active";
    control->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(QApplication::focusWidget(), control) << "the control took no focus";
}

void PressKeyOnFocused(QWidget* control, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    FocusInActiveWindow(control);
    // An ASSERT inside FocusInActiveWindow only returns from that function. This check stops the
    // key from being typed to whatever widget happens to have the focus.
    if (!::testing::Test::HasFatalFailure())
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}
