#pragma once

#include "tests/support/TempDriveTree.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

// The built Quorix.exe installed in C:\TOLVEX of a temporary drive tree, with its inp.par,
// run in C:\TOLVEX (the program directory) with TOLVEX_DRIVES naming the tree.
class EngineTest : public ::testing::Test {
protected:
    static QString BuiltEngine()
    {
        const QString dir = qEnvironmentVariableIsEmpty("TOLVEX_BUILD_DIR") ? QStringLiteral(TOLVEX_BUILD_DIR)
                                                                            : qEnvironmentVariable("TOLVEX_BUILD_DIR");
        return dir + QStringLiteral("/engine/Quorix.exe");
    }

    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(BuiltEngine())) << "build the quorix target first: " << qPrintable(BuiltEngine());
        tree.mkdir(QStringLiteral("c/TOLVEX"));
        ASSERT_TRUE(QFile::copy(BuiltEngine(), tree.host(QStringLiteral("c/TOLVEX/Quorix.exe"))));
        tree.write(QStringLiteral("c/TOLVEX/inp.par"), "min_sequences = 2\r\ndelay_ms = 0\r\n");
        tree.write(QStringLiteral("c/TOLVEX/Error.log"), LogHeader);
    }

    void Start(QProcess& engine, const QStringList& arguments)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TOLVEX_DRIVES"), tree.root());
        engine.setProcessEnvironment(env);
        engine.setWorkingDirectory(tree.host(QStringLiteral("c/TOLVEX")));
        engine.start(tree.host(QStringLiteral("c/TOLVEX/Quorix.exe")), arguments);
        ASSERT_TRUE(engine.waitForStarted(10000));
    }

    // Runs the engine to its end; its exit code, or -1 when it did not end normally.
    int Run(const QStringList& arguments)
    {
        QProcess engine;
        Start(engine, arguments);
        EXPECT_TRUE(engine.waitForFinished(20000));
        stderr_ = engine.readAllStandardError();
        return engine.exitStatus() == QProcess::NormalExit ? engine.exitCode() : -1;
    }

    // The program directory's files other than the engine's own.
    QStringList LeftFiles() const
    {
        QStringList names = tree.list(QStringLiteral("c/TOLVEX"));
        names.removeAll(QStringLiteral("Quorix.exe"));
        names.removeAll(QStringLiteral("inp.par"));
        names.removeAll(QStringLiteral("Error.log"));
        return names;
    }

    static constexpr const char* LogHeader = "Tolvex 2.2 error log\r\nheader line 2\r\n";

    TempDriveTree tree;
    QByteArray stderr_;
};
