/*
 * Tests how LinuxPrograms names and finds the consoles of started programs, and how AppActivate
 * and SendKeys act on them. ConsoleTitle gives the full path for the full form; otherwise it gives
 * the last path part, minus its last extension, in capitals. FindWindow compares a title without
 * regard to case, in the form chosen by bit 0 of system.platformFlags, and returns the console's
 * pid or 0. The tests check that a console outlives its first process while a descendant runs,
 * ends with its program, stays within one drive tree, and that Ctrl+C reaches only the active
 * console.
 */
#include "programs_fixture.h"

#include "platform/AppError.h"
#include "platform/linux/ProcessTable.h"

namespace {

TEST(ConsoleTitle, fullFormWithBit0NameInCapitalsWithout)
{
    struct Case {
        const char* console;
        const char* full;
        const char* name;
    } const cases[] = {
        {"C:\\TOLVEX\\QUORIX.EXE", "C:\\TOLVEX\\QUORIX.EXE", "QUORIX"},
        {"c:\\tolvex\\quorix.exe", "c:\\tolvex\\quorix.exe", "QUORIX"},
        {"notepad", "notepad", "NOTEPAD"},
        {"C:\\A.B\\prog", "C:\\A.B\\prog", "PROG"},
        {"D:x.tar.gz", "D:x.tar.gz", "X.TAR"},
    };
    // Only the last extension is dropped, so x.tar.gz gives X.TAR. A dot in a folder name, as in
    // C:\A.B, is not taken for an extension.
    for (const Case& c : cases) {
        EXPECT_EQ(LinuxPrograms::ConsoleTitle(QString::fromUtf8(c.console), true), QString::fromUtf8(c.full));
        EXPECT_EQ(LinuxPrograms::ConsoleTitle(QString::fromUtf8(c.console), false), QString::fromUtf8(c.name));
    }
}

class ProgramsWindow : public ProgramsTest {};

TEST_F(ProgramsWindow, findsConsoleByEitherTitleFormCaseIgnored)
{
    const QString sleeper = Sleeper();  // C:\TOLVEX\S<pid>.EXE
    const QString name = QStringLiteral("s") + QString::number(::getpid());
    const qint64 pid = Track(programs.Shell(sleeper + QStringLiteral(" 30"), WindowStyle::Hidden));
    // The test waits until the console exists before switching between title forms.
    ASSERT_TRUE(WaitFor([&] { return programs.FindWindow(sleeper) != 0; }));

    // With bit 0 set, only the full path matches, in any case; with bit 0 clear, only the short
    // name matches.
    system.platformFlags = 1;
    EXPECT_EQ(programs.FindWindow(sleeper.toLower()), pid);
    EXPECT_EQ(programs.FindWindow(name), 0) << "the short title is not the window's with bit 0";
    system.platformFlags = 2;
    EXPECT_EQ(programs.FindWindow(name), pid);
    EXPECT_EQ(programs.FindWindow(name.toUpper()), pid);
    EXPECT_EQ(programs.FindWindow(sleeper), 0) << "the full title is not the window's without bit 0";
    // The argument is compared as given, not shortened. A full path under another folder does not
    // match the short title even though its name part does.
    EXPECT_EQ(programs.FindWindow(QStringLiteral("C:\\OTHER\\") + name + QStringLiteral(".EXE")), 0);
}

TEST_F(ProgramsWindow, consolesOfAnotherDriveTreeAreNotSeen)
{
    const QString sleeper = Sleeper();
    const qint64 pid = Track(programs.Shell(sleeper + QStringLiteral(" 30"), WindowStyle::Hidden));
    ASSERT_TRUE(WaitFor([&] { return programs.FindWindow(sleeper) == pid; }));

    // A second LinuxPrograms over its own drive tree, sharing the same system, does not see
    // consoles that the first one started.
    TempDriveTree otherTree;
    LinuxPrograms other(otherTree.files, system);
    EXPECT_EQ(other.FindWindow(sleeper), 0);
}

TEST_F(ProgramsWindow, windowGoesWhenProgramEndsAndNoZombieStays)
{
    const QString sleeper = Sleeper();
    const qint64 pid = programs.Shell(sleeper + QStringLiteral(" 0.2"), WindowStyle::Hidden);
    // The console already exists when Shell returns, before the 0.2-second run ends.
    EXPECT_NE(programs.FindWindow(sleeper), 0);
    EXPECT_TRUE(WaitFor([&] { return programs.FindWindow(sleeper) == 0; }));
    EXPECT_TRUE(WaitFor([&] { return ProcessGone(pid); })) << "the ended child was not reaped";
}

TEST_F(ProgramsWindow, grandchildKeepsConsoleAlive)
{
    const QString shell = InstallCopy(QStringLiteral("/bin/sh"), Unique(QStringLiteral("SH")));
    // The shell backgrounds a sleep and exits at once. The sleep then keeps the console alive, so
    // FindWindow returns a pid other than the task's.
    const qint64 task = programs.Start(shell, {QStringLiteral("-c"), QStringLiteral("sleep 30 & exit 0")}, 0);
    ASSERT_TRUE(WaitFor([&] { return !ProcessTable::Lives(task); }));
    const qint64 window = programs.FindWindow(shell);
    ASSERT_NE(window, 0) << "the console died with its first process";
    Track(window);
    EXPECT_NE(window, task);
    EXPECT_NO_THROW(programs.AppActivate(task)) << "the task's console still has a window";

    // Ending the remaining process ends the console.
    SignalProcess(window, SIGTERM);
    EXPECT_TRUE(WaitFor([&] { return programs.FindWindow(shell) == 0; }));
}

TEST_F(ProgramsWindow, activatingADeadTaskIs5)
{
    const qint64 pid = programs.Shell(Sleeper() + QStringLiteral(" 0"), WindowStyle::Hidden);
    ASSERT_TRUE(WaitFor([&] { return ProcessGone(pid); }));
    // A reaped task, 0, and a large pid that no task holds all give Err::InvalidCall.
    EXPECT_EQ(ErrorOf([&] { programs.AppActivate(pid); }), Err::InvalidCall);
    EXPECT_EQ(ErrorOf([&] { programs.AppActivate(0); }), Err::InvalidCall);
    EXPECT_EQ(ErrorOf([&] { programs.AppActivate(0x3FFFFFFF); }), Err::InvalidCall);
}

// A system program's host command may hand the file to a viewer and exit at once.
TEST_F(ProgramsWindow, endedLauncherOfASystemProgramActivatesNothingAndRaisesNothing)
{
    const QString sleeper = Sleeper();
    const qint64 other = Track(programs.Shell(sleeper + QStringLiteral(" 30"), WindowStyle::Hidden));
    ASSERT_TRUE(WaitFor([&] { return programs.FindWindow(sleeper) == other; }));
    struct Case {
        const char* setting;
        const char* line;
    } const cases[] = {
        {"TOLVEX_NOTEPAD", "notepad C:\\Error.log"},
        {"TOLVEX_WORDPAD", "Write.exe C:\\TOLVEX\\Tolvex.doc"},
    };
    for (const Case& c : cases) {
        // /bin/true exits at once, like a host command that hands the file on.
        qputenv(c.setting, "/bin/true");
        const qint64 launcher = programs.Shell(QString::fromUtf8(c.line), WindowStyle::NormalFocus);
        qunsetenv(c.setting);
        ASSERT_TRUE(WaitFor([&] { return ProcessGone(launcher); })) << c.line << ": the launcher was not reaped";
        // other is made active first. Activating the ended launcher must neither throw nor leave
        // other active, or the Ctrl+C below would end it.
        programs.AppActivate(other);
        EXPECT_NO_THROW(programs.AppActivate(launcher)) << c.line;
        programs.SendKeys(QStringLiteral("^c"));
        // The pause gives a stray Ctrl+C time to end other before the check.
        QThread::msleep(100);
        ASSERT_TRUE(ProcessTable::Lives(other)) << c.line << ": the Ctrl+C went to the console active before";
    }
}

TEST_F(ProgramsWindow, ctrlCEndsTheActiveConsoleOnly)
{
    const QString first = Sleeper(QStringLiteral("A"));
    const QString second = Sleeper(QStringLiteral("B"));
    const qint64 a = Track(programs.Shell(first + QStringLiteral(" 30"), WindowStyle::Hidden));
    const qint64 b = Track(programs.Shell(second + QStringLiteral(" 30"), WindowStyle::Hidden));
    ASSERT_TRUE(WaitFor([&] { return programs.FindWindow(first) && programs.FindWindow(second); }));

    // Only a is active, so the Ctrl+C must end a's console while b runs on and stays findable.
    programs.AppActivate(a);
    programs.SendKeys(QStringLiteral("^c"));
    EXPECT_TRUE(WaitFor([&] { return programs.FindWindow(first) == 0; })) << "Ctrl+C did not end the console";
    EXPECT_TRUE(ProcessTable::Lives(b)) << "another console got the Ctrl+C";
    EXPECT_EQ(programs.FindWindow(second), b);
}

}  // namespace
