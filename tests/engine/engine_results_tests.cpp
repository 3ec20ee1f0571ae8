/*
 * Runs the built engine on valid inputs. It checks the three result files byte for byte, how the
 * result stem is taken from the input name, and the delay parameter, including an interrupted run
 * that leaves nothing behind.
 */
#include "engine_fixture.h"

#include "platform/linux/ProcessSignals.h"

#include <QElapsedTimer>

#include <csignal>

namespace {

class EngineResults : public EngineTest {};

TEST_F(EngineResults, goodInputGivesTheThreeFilesWithTheCounts)
{
    // The layout covers comment lines, a blank line, and a sequence split over lines and written
    // in lower case.
    tree.write(QStringLiteral("c/DATA/My Sites.seq"),
               "; three sites\r\n"
               "ACGT1\r\n"
               "\r\n"
               "ac\r\n"      // a sequence over two lines, in small letters
               "ga2\r\n"
               "; between\r\n"
               "AGGT1\r\n");
    // the input path is a Windows path, relative to the working directory, case ignored
    EXPECT_EQ(Run({QStringLiteral("..\\data\\MY SITES.SEQ"), QStringLiteral("SITE1"), QStringLiteral("Three_sites")}), 0)
        << stderr_.constData();

    // The stem comes from the file's real name, not the typed case. The results go to the working
    // directory, C:\TOLVEX.
    EXPECT_EQ(LeftFiles(), (QStringList{"My Sites.ali", "My Sites.mat", "My Sites.sel"}));
    // The counts ignore the closing digits: ACGT, ACGA (from "ac" + "ga2") and AGGT give position
    // 1 A,A,A = A 3, and position 4 T,A,T = A 1, T 2, consensus T. NS counts 3 sequences, not the
    // digit total of 4.
    EXPECT_EQ(tree.read(QStringLiteral("c/TOLVEX/My Sites.mat")),
              "ID  SITE1\r\n"
              "DE  Three_sites\r\n"
              "NS  3\r\n"
              "PO      A     C     G     T   CONS\r\n"
              "01      3     0     0     0   A\r\n"
              "02      0     2     1     0   C\r\n"
              "03      0     0     3     0   G\r\n"
              "04      1     0     0     2   T\r\n"
              "//\r\n");
    // The .ali file holds the upper-cased sequences without their digits.
    EXPECT_EQ(tree.read(QStringLiteral("c/TOLVEX/My Sites.ali")), "ACGT\r\nACGA\r\nAGGT\r\n");
    // The .sel file keeps each digit, joined onto its whole sequence.
    EXPECT_EQ(tree.read(QStringLiteral("c/TOLVEX/My Sites.sel")), "ACGT1\r\nACGA2\r\nAGGT1\r\n");
    EXPECT_EQ(tree.read(QStringLiteral("c/TOLVEX/Error.log")), LogHeader) << "no error line after success";
}

TEST_F(EngineResults, emptyTextsAndTiesAndAStemWithSeveralDots)
{
    // Lines are ended by CR alone.
    tree.write(QStringLiteral("c/DATA/a.b.seq"), "AC1\rCA1\r");
    EXPECT_EQ(Run({QStringLiteral("C:\\DATA\\a.b.seq"), QString(), QString()}), 0) << stderr_.constData();
    // The stem ends at the first dot, so "a.b.seq" gives "a".
    EXPECT_EQ(LeftFiles(), (QStringList{"a.ali", "a.mat", "a.sel"}));
    // Empty ID and description leave "ID  " and "DE  ". On a tie (A 1, C 1 at both positions) the
    // consensus is A.
    EXPECT_EQ(tree.read(QStringLiteral("c/TOLVEX/a.mat")),
              "ID  \r\nDE  \r\nNS  2\r\n"
              "PO      A     C     G     T   CONS\r\n"
              "01      1     1     0     0   A\r\n"
              "02      1     1     0     0   A\r\n"
              "//\r\n");
}

TEST_F(EngineResults, delayParameterMakesTheRunLastAndCtrlCEndsItAtOnce)
{
    tree.write(QStringLiteral("c/DATA/x.seq"), "ACGT1\r\nACGT1\r\n");
    tree.write(QStringLiteral("c/TOLVEX/inp.par"), "delay_ms = 400\r\n");
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(Run({QStringLiteral("C:\\DATA\\x.seq"), QStringLiteral("X"), QStringLiteral("Y")}), 0);
    // The run lasts at least the 400 given by delay_ms.
    EXPECT_GE(timer.elapsed(), 400);
    EXPECT_EQ(LeftFiles().size(), 3);
    // These are removed so that the later check sees only what the interrupted run leaves.
    for (const QString& name : LeftFiles())
        QFile::remove(tree.host(QStringLiteral("c/TOLVEX/") + name));

    tree.write(QStringLiteral("c/TOLVEX/inp.par"), "delay_ms = 60000\r\n");
    QProcess engine;
    ASSERT_NO_FATAL_FAILURE(Start(engine, {QStringLiteral("C:\\DATA\\x.seq"), QStringLiteral("X"), QStringLiteral("Y")}));
    // The engine is still running after 300 ms, so it is inside its delay.
    EXPECT_FALSE(engine.waitForFinished(300)) << "ended before its delay";
    timer.restart();
    ASSERT_TRUE(SignalProcess(engine.processId(), SIGINT)) << "no engine to interrupt";
    EXPECT_TRUE(engine.waitForFinished(2000));
    EXPECT_LT(timer.elapsed(), 2000);
    // An engine ended by the signal is reported by QProcess as CrashExit.
    EXPECT_EQ(engine.exitStatus(), QProcess::CrashExit);
    EXPECT_EQ(LeftFiles(), QStringList()) << "an interrupted run leaves no result file";
}

}  // namespace
