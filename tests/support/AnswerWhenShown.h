#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

// Runs answer on the visible top-level widget of type T named name as soon as it shows, from a
// timer inside the modal loop. A widget that never shows closes whatever modal window is open.
template <class T>
void AnswerWhenShown(const QString& name, std::function<void(T*)> answer)
{
    auto* timer = new QTimer;
    auto* clock = new QElapsedTimer;
    clock->start();
    QObject::connect(timer, &QTimer::timeout, [=] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* target = qobject_cast<T*>(w);
            if (target && target->isVisible() && target->objectName() == name) {
                timer->stop();
                answer(target);
                timer->deleteLater();
                delete clock;
                return;
            }
        }
        if (clock->elapsed() > 10000) {
            ADD_FAILURE() << "no " << qPrintable(name) << " showed";
            timer->stop();
            if (QWidget* modal = QApplication::activeModalWidget())
                modal->close();
        }
    });
    timer->start(10);
}
