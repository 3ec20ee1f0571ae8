#pragma once

#include "frontend/EngineContract.h"
#include "frontend/frmMain.h"
#include "platform/ErrorGuard.h"
#include "settings/ProgramSettings.h"
#include "tests/frontend/run_inputs.h"
#include "tests/support/FakeWorld.h"

#include <QSignalBlocker>

#include <gtest/gtest.h>

#include <memory>

// The main window on a temporary drive tree with C:\TOLVEX as program directory, fake programs,
// clock, system and user interface, and a chosen input file C:\DATA\sample.seq.
class RunFixture : public ::testing::Test, public FakeWorld {
protected:
    ProgramSettings settings{QStringLiteral("C:\\TOLVEX"), QStringLiteral("C:\\TOLVEX\\"), false, QStringLiteral(" 2.2")};
    std::unique_ptr<frmMain> window;

    // What the window looked like at each poll for the engine's window.
    struct Poll {
        qint64 at;
        QString title;
        bool windowEnabled;
        bool buttonEnabled;
        bool runningShown;
        int yieldsSoFar;
    };
    QList<Poll> polls;
    qint64 startedAt = -1;
    int enginePolls = 0;  // polls that still find the engine's window

    void SetUp() override
    {
        tree.mkdir(QStringLiteral("c/TOLVEX/Library"));
        tree.write(QStringLiteral("c/DATA/sample.seq"), "ACGT1\r\nACGA1\r\n");
        window = std::make_unique<frmMain>(platform, settings);
        SetInputs(QStringLiteral("C:\\DATA\\sample.seq"), QStringLiteral("sample.seq"), QStringLiteral("sample"),
                  QStringLiteral("Demo"));
        programs.findWindow = [this](const QString& title) {
            polls.append({clock.now, title, window->isEnabled(), window->Command4->isEnabledTo(window.get()),
                          !window->Label9->isHidden() && window->Label9->text() == QLatin1String("Running"),
                          clock.yields});
            return polls.size() <= enginePolls ? qint64(9999) : qint64(0);
        };
    }

    // The state mod_getseq leaves after a choice, without its dialog.
    void SetInputs(const QString& inputPath, const QString& title, const QString& identification,
                   const QString& description)
    {
        SetRunInputs(*window, inputPath, title, identification, description);
    }

    // Plays the engine: when it is started, these files appear in the program directory and these
    // lines are added to its error log.
    void EngineLeaves(const QStringList& names, const QByteArray& logLines = QByteArray())
    {
        programs.onStart = [this, names, logLines](const FakePrograms::Started& s) {
            if (s.program.endsWith(QLatin1String("QUORIX.EXE")))
                startedAt = clock.now;
            for (const QString& name : names)
                tree.write(QStringLiteral("c/TOLVEX/") + name, "result\r\n");
            if (!logLines.isEmpty())
                tree.write(QStringLiteral("c/TOLVEX/Error.log"), tree.read(QStringLiteral("c/TOLVEX/Error.log")) + logLines);
        };
    }

    void Click()
    {
        RunGuarded(platform, [this] { window->Command4_Click(1); });
    }

    // The run's end state: the window usable again.
    void ExpectIdle() const
    {
        EXPECT_TRUE(window->isEnabled());
        EXPECT_TRUE(window->Command4->isEnabled());
        EXPECT_TRUE(window->Label9->isHidden());
        EXPECT_EQ(window->Label9->text(), QStringLiteral("Running"));
    }

    static QString Br() { return QString(QChar(10)) + QChar(13); }
};

// Prints QStrings in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
