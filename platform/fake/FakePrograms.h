#pragma once

#include "platform/Programs.h"

#include <QList>
#include <QMap>

#include <functional>

// Records the programs started and answers FindWindow from a script.
class FakePrograms : public Programs {
public:
    struct Started {
        QString commandLine;  // Shell's text, or the program and its arguments joined by blanks
        QString program;
        QStringList arguments;
        int windowStyle;
        qint64 task;
    };

    qint64 Shell(const QString& commandLine, int windowStyle) override;
    qint64 Start(const QString& program, const QStringList& arguments, int windowStyle) override;
    qint64 FindWindow(const QString& title) override;
    void AppActivate(qint64 task) override;
    void SendKeys(const QString& keys) override;

    QList<Started> started;
    // Programs (first word, case ignored) that cannot be started: 53.
    QStringList failing;
    // Called after a start is recorded (to play the engine).
    std::function<void(const Started&)> onStart;

    // Windows by title (case ignored): the handle FindWindow gives; a title not named gives 0.
    QMap<QString, qint64> windows;
    // When set, FindWindow asks it instead.
    std::function<qint64(const QString&)> findWindow;
    QStringList searchedTitles;

    QList<qint64> activated;
    // Tasks that do not live: AppActivate raises 5.
    QList<qint64> deadTasks;
    QStringList keysSent;

    qint64 nextTask = 4242;
};
