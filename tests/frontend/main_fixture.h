#pragma once

#include "frontend/frmMain.h"
#include "platform/ErrorGuard.h"
#include "settings/ProgramSettings.h"
#include "tests/support/FakeWorld.h"

#include <gtest/gtest.h>

#include <memory>

// The main window on a temporary drive tree with C:\TOLVEX as program directory and fake
// programs, clock, system and user interface. The window is made, not loaded.
class MainWindowTest : public ::testing::Test, public FakeWorld {
protected:
    ProgramSettings settings{QStringLiteral("C:\\TOLVEX"), QStringLiteral("C:\\TOLVEX\\"), false, QStringLiteral(" 2.2")};
    std::unique_ptr<frmMain> window;

    void SetUp() override
    {
        tree.mkdir(QStringLiteral("c/TOLVEX"));
        tree.mkdir(QStringLiteral("c/DATA"));
        window = std::make_unique<frmMain>(platform, settings);
    }

    // Runs a handler as the window's events do.
    template <class Handler>
    void Guarded(Handler&& handler)
    {
        RunGuarded(platform, std::forward<Handler>(handler));
    }

    static QString Br() { return QString(QChar(10)) + QChar(13); }
    static QString EngineMessage()
    {
        return QStringLiteral("ERROR   Running Tolvex main engine detected !!!    ") + Br() + QStringLiteral("Can't run Tolvex");
    }
};

// Prints QStrings in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
