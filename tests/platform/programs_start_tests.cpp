/*
 * Starts programs through LinuxPrograms' Shell and Start and inspects the children through /proc:
 * their argv, standard descriptors, session, terminal, environment, and the pidfds the parent
 * keeps. The ProgramsStart fixture installs a shell script that writes its arguments,
 * TOLVEX_CONSOLE and physical working directory into report.txt. Report waits for that file, which
 * appears by rename only once it is complete. SystemPrograms points the TOLVEX_NOTEPAD and
 * TOLVEX_WORDPAD settings at the same script to check how those lines become host commands. Lines
 * that name no runnable program are expected to raise Err::FileNotFound.
 */
#include "programs_fixture.h"

#include "platform/AppError.h"

#include <QDir>

#include <climits>

namespace {

QByteArrayList CmdLine(qint64 pid)
{
    // If the file can't be opened, the result is an empty list, so a wait on value(0) simply keeps
    // failing.
    QFile file(QStringLiteral("/proc/%1/cmdline").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArrayList argv = file.readAll().split('\0');
    // cmdline ends with a NUL, so the split leaves one empty last entry, which is removed here. A
    // zombie's empty cmdline therefore also gives an empty list.
    argv.removeLast();
    return argv;
}

QByteArray Environment(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/environ").arg(pid));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Fields of /proc/<pid>/stat after the command name: state is 0, session 3, tty 4.
QByteArrayList StatFields(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray stat = file.readAll();
    // The command name inside the parentheses may itself hold blanks or ')'. So the split starts
    // two characters after the last ')', which skips that parenthesis and the blank after it.
    return stat.mid(stat.lastIndexOf(')') + 2).split(' ');
}

// The descriptors of this process that hold a process (pidfds).
int HeldProcesses()
{
    int count = 0;
    // Entries whose readlink fails or whose link points anywhere else, such as '.' and '..', are
    // not counted.
    for (const QString& fd : QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::System)) {
        char target[PATH_MAX];
        // readlink does not NUL-terminate its result, so only its n bytes are compared.
        const ssize_t n = ::readlink(QFile::encodeName(QStringLiteral("/proc/self/fd/") + fd).constData(), target, sizeof target);
        if (n > 0 && QByteArray(target, n) == "anon_inode:[pidfd]")
            ++count;
    }
    return count;
}

class ProgramsStart : public ProgramsTest {
protected:
    // A script that records its arguments, console and working directory in report.txt.
    QString Recorder()
    {
        const QString name = Unique(QStringLiteral("R"));
        RecorderAt(QStringLiteral("c/TOLVEX/") + name);
        // Returns the script's Windows path under C:\TOLVEX, so Shell and Start resolve it through
        // the drive tree.
        return QStringLiteral("C:\\TOLVEX\\") + name;
    }

    void RecorderAt(const QString& relative)
    {
        report_ = tree.host(QStringLiteral("report.txt"));
        // The script writes report.txt.part and then renames it, so report.txt exists only once
        // complete and Report never reads a half-written file. Each argument is bracketed so that
        // empty arguments and blanks show.
        Script(relative,
               "{ for a in \"$@\"; do printf '[%s]\\n' \"$a\"; done\n"
               "  printf 'console=%s\\n' \"$TOLVEX_CONSOLE\"; printf 'cwd=%s\\n' \"$(pwd -P)\"; } > \""
                   + report_.toUtf8() + ".part\" && mv \"" + report_.toUtf8() + ".part\" \"" + report_.toUtf8() + "\"\n");
    }

    QStringList Report()
    {
        // A missing report fails the test but still returns an empty list, so the caller's
        // comparison shows the difference as well.
        EXPECT_TRUE(WaitFor([&] { return QFileInfo::exists(report_); })) << "the program never ran";
        QFile file(report_);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // SkipEmptyParts drops the empty entry after the final newline. Bracketed argument lines
        // are never empty, so no argument is lost.
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QString report_;
};

TEST_F(ProgramsStart, childHasArgv0AsWrittenNullStdioOwnSessionAndConsole)
{
    const QString sleeper = Sleeper();
    const QString written = sleeper.toLower();  // found without regard to case, kept as written
    const qint64 pid = Track(programs.Shell(written + QStringLiteral(" 30"), WindowStyle::Hidden));
    ASSERT_GT(pid, 0);
    // Until the child has exec'd, its cmdline is the parent's. Waiting for argv[0] as written
    // ensures the exec has happened before the full argv is checked.
    ASSERT_TRUE(WaitFor([&] { return CmdLine(pid).value(0) == written.toUtf8(); })) << CmdLine(pid).join(' ').constData();
    EXPECT_EQ(CmdLine(pid), (QByteArrayList{written.toUtf8(), "30"}));
    EXPECT_EQ(QFile::symLinkTarget(QStringLiteral("/proc/%1/fd/0").arg(pid)), QStringLiteral("/dev/null"));
    EXPECT_EQ(QFile::symLinkTarget(QStringLiteral("/proc/%1/fd/1").arg(pid)), QStringLiteral("/dev/null"));
    const QByteArrayList stat = StatFields(pid);
    // A session leader's session id equals its own pid.
    EXPECT_EQ(stat.value(3), QByteArray::number(pid)) << "session of its own";
    EXPECT_EQ(stat.value(4), "0") << "no controlling terminal";
    const QByteArrayList env = Environment(pid).split('\0');
    // TOLVEX_CONSOLE carries the program as written, here in lower case, not as it is spelled on
    // disk.
    EXPECT_TRUE(env.contains("TOLVEX_CONSOLE=" + written.toUtf8()));
}

TEST_F(ProgramsStart, shellSplitsArgumentsAndRunsInCurrentDirectory)
{
    const QString recorder = Recorder();
    tree.mkdir(QStringLiteral("c/Data Dir"));
    // The directory is changed using a case that differs from the folder's. The script's cwd line
    // is compared with the canonical host path, so the current directory must be resolved without
    // regard to case.
    tree.files.ChangeDirectory(QStringLiteral("C:\\data dir"));
    // The quoted path arrives as one argument, while $HOME, the single quotes and the backticks
    // arrive unchanged. No shell expands this line.
    Track(programs.Shell(recorder + QStringLiteral(" \"C:\\my file.seq\" $HOME ';' `id`"), WindowStyle::Hidden));
    EXPECT_EQ(Report(), (QStringList{"[C:\\my file.seq]", "[$HOME]", "[';']", "[`id`]", "console=" + recorder,
                                     "cwd=" + QDir(tree.host(QStringLiteral("c/Data Dir"))).canonicalPath()}));
}

TEST_F(ProgramsStart, startPassesArgumentsUntouched)
{
    const QString recorder = Recorder();
    // The empty QString must arrive as an empty argument. Quotes and backslashes inside an
    // argument pass through without any Windows-style unescaping.
    Track(programs.Start(recorder, {QStringLiteral("C:\\DATA\\a b.seq"), QString(), QStringLiteral("x\"y\\\" z")},
                         WindowStyle::Hidden));
    const QStringList report = Report();
    // Only the first three lines are arguments; the console and cwd lines follow them.
    EXPECT_EQ(report.mid(0, 3), (QStringList{"[C:\\DATA\\a b.seq]", "[]", "[x\"y\\\" z]"}));
}

TEST_F(ProgramsStart, programThatCannotBeStartedIs53)
{
    tree.write(QStringLiteral("c/TOLVEX/PLAIN.EXE"), "not a program");
    // The literal is split so that the E is not read as a further hex digit of the \x7f escape.
    // The file starts with the ELF magic but cannot be loaded.
    tree.write(QStringLiteral("c/TOLVEX/NOEXEC.EXE"), "\x7f" "ELF garbage");
    QFile::setPermissions(tree.host(QStringLiteral("c/TOLVEX/NOEXEC.EXE")), QFile::ReadOwner | QFile::ExeOwner);
    const QString lines[] = {
        QStringLiteral(""),
        QStringLiteral("C:\\TOLVEX\\MISSING.EXE a"),
        QStringLiteral("C:\\NOFOLDER\\X.EXE"),
        QStringLiteral("Q:\\X.EXE"),
        QStringLiteral("C:\\TOLVEX"),
        QStringLiteral("C:\\TOLVEX\\PLAIN.EXE"),   // not executable
        QStringLiteral("C:\\TOLVEX\\NOEXEC.EXE"),  // executable, but no program
        QStringLiteral("sleep 1"),                 // a bare name that is no system program
    };
    for (const QString& line : lines)
        EXPECT_EQ(ErrorOf([&] { programs.Shell(line, WindowStyle::NormalFocus); }), Err::FileNotFound) << qPrintable(line);
    EXPECT_EQ(ErrorOf([&] { programs.Start(QStringLiteral("C:\\TOLVEX\\MISSING.EXE"), {}, 0); }), Err::FileNotFound);
}

TEST_F(ProgramsStart, endedTasksHoldNoDescriptorOnceAnotherStarts)
{
    const QString sleeper = Sleeper();
    const int before = HeldProcesses();
    // Ten short children are started and reaped, then one long child is started. Starting that
    // last child must let go of the ended tasks' pidfds, so the count may grow over the baseline
    // by at most the one child still running.
    for (int i = 0; i < 10; ++i) {
        const qint64 pid = programs.Start(sleeper, {QStringLiteral("0")}, WindowStyle::Hidden);
        ASSERT_TRUE(WaitFor([&] { return ProcessGone(pid); })) << "the ended child was not reaped";
    }
    Track(programs.Start(sleeper, {QStringLiteral("30")}, WindowStyle::Hidden));
    EXPECT_LE(HeldProcesses() - before, 1) << "the ended tasks still hold their processes";
}

// notepad and Write.exe: the host command of their setting, with the rest as one host path.
class SystemPrograms : public ProgramsStart {
protected:
    void SetUp() override
    {
        // RecorderAt also sets report_, which Report and the test loop rely on.
        RecorderAt(QStringLiteral("recorder.sh"));
        recorderHost_ = tree.host(QStringLiteral("recorder.sh"));
        tree.mkdir(QStringLiteral("c/My Files"));
        tree.write(QStringLiteral("c/My Files/Error Log.txt"), "x");
    }
    void TearDown() override
    {
        // The settings are cleared here so that none of them carries over into a later test.
        qunsetenv("TOLVEX_NOTEPAD");
        qunsetenv("TOLVEX_WORDPAD");
        ProgramsStart::TearDown();
    }

    QString recorderHost_;
};

TEST_F(SystemPrograms, getTheRestAsOneHostPath)
{
    const QString hostFile = tree.host(QStringLiteral("c/My Files/Error Log.txt"));
    struct Case {
        const char* setting;
        QString line;
        QString console;
        QStringList expected;
    } const cases[] = {
        {"TOLVEX_NOTEPAD", QStringLiteral("notepad C:\\my files\\error log.txt"), "notepad", {"[--first]", "[" + hostFile + "]"}},
        {"TOLVEX_NOTEPAD", QStringLiteral("NotePad \"C:\\My Files\\Error Log.txt\" "), "NotePad", {"[--first]", "[" + hostFile + "]"}},
        {"TOLVEX_WORDPAD", QStringLiteral("WRITE.EXE C:\\My Files\\Error Log.txt"), "WRITE.EXE", {"[--first]", "[" + hostFile + "]"}},
        // a text that is no Windows path goes as it is
        {"TOLVEX_NOTEPAD", QStringLiteral("notepad Q:\\nodrive\\x y.txt"), "notepad", {"[--first]", "[Q:\\nodrive\\x y.txt]"}},
        {"TOLVEX_NOTEPAD", QStringLiteral("notepad"), "notepad", {"[--first]"}},
    };
    for (const Case& c : cases) {
        // Removing the previous report makes Report wait for this case's run, not the last one.
        QFile::remove(report_);
        // The blanks in the setting are collapsed by the host command split, so --first reaches
        // the script as its own argument, ahead of the file.
        qputenv(c.setting, (recorderHost_ + QStringLiteral("   --first")).toUtf8());
        // The case of the path in the line need not match the disk. The host file is found anyway
        // and passed as one argument despite its blank. TOLVEX_CONSOLE keeps the program word
        // exactly as typed.
        Track(programs.Shell(c.line, WindowStyle::NormalFocus));
        const QStringList report = Report();
        EXPECT_EQ(report.mid(0, c.expected.size()), c.expected) << qPrintable(c.line);
        EXPECT_EQ(report.value(c.expected.size()), "console=" + c.console) << qPrintable(c.line);
        qunsetenv(c.setting);
    }
}

TEST_F(SystemPrograms, missingHostCommandIs53)
{
    qputenv("TOLVEX_NOTEPAD", "/nonexistent/editor --x");
    // A host command that does not exist gives the same error as a missing program.
    EXPECT_EQ(ErrorOf([&] { programs.Shell(QStringLiteral("notepad C:\\x.txt"), 1); }), Err::FileNotFound);
}

}  // namespace
