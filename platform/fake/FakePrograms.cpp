/*
 * Stands in for starting programs in tests. Shell and Start check the program against failing,
 * record a Started entry under the next task number, then call onStart, so the test already sees
 * the entry in started. FindWindow logs every title and answers from findWindow when it is set,
 * else from windows. AppActivate refuses 0 and any listed dead task, and SendKeys only records.
 */
#include "FakePrograms.h"

#include "platform/AppError.h"

namespace {
// The program word as the fake sees it: "notepad a.seq" gives notepad, and a quoted head gives the
// text inside the quotes. With an unclosed quote, mid gets a negative length and returns the rest
// of the line.
QString FirstWord(const QString& line)
{
    const QString t = line.trimmed();
    if (t.startsWith(QLatin1Char('"')))
        return t.mid(1, t.indexOf(QLatin1Char('"'), 1) - 1);
    const qsizetype blank = t.indexOf(QLatin1Char(' '));
    return blank < 0 ? t : t.left(blank);
}
}  // namespace

qint64 FakePrograms::Shell(const QString& commandLine, int windowStyle)
{
    const QString program = FirstWord(commandLine);
    if (failing.contains(program, Qt::CaseInsensitive))
        RaiseError(Err::FileNotFound);
    // The task is taken before nextTask grows, so tasks count up in start order: 4242, 4243 and so
    // on.
    Started s{commandLine, program, {}, windowStyle, nextTask++};
    started.append(s);
    if (onStart)
        onStart(s);
    return s.task;
}

qint64 FakePrograms::Start(const QString& program, const QStringList& arguments, int windowStyle)
{
    if (failing.contains(program, Qt::CaseInsensitive))
        RaiseError(Err::FileNotFound);
    Started s{(QStringList{program} + arguments).join(QLatin1Char(' ')), program, arguments, windowStyle,
              nextTask++};
    started.append(s);
    if (onStart)
        onStart(s);
    return s.task;
}

qint64 FakePrograms::FindWindow(const QString& title)
{
    searchedTitles.append(title);
    if (findWindow)
        return findWindow(title);
    for (auto it = windows.cbegin(); it != windows.cend(); ++it)
        if (it.key().compare(title, Qt::CaseInsensitive) == 0)
            return it.value();
    return 0;
}

void FakePrograms::AppActivate(qint64 task)
{
    if (task == 0 || deadTasks.contains(task))
        RaiseError(Err::InvalidCall);
    activated.append(task);
}

void FakePrograms::SendKeys(const QString& keys)
{
    keysSent.append(keys);
}
