#include "frontend/frmMain.h"

#include "frontend/EngineContract.h"
#include "frontend/ErrorLog.h"
#include "settings/PlatformTests.h"
#include "settings/TextHelpers.h"

namespace {

constexpr qint64 EnginePollMs = 2000;

// The message for the first empty input, or "" when all three are given. Blanks count as content.
QString MissingInputMessage(const QString& inputPath, const QString& identification, const QString& description)
{
    if (inputPath.isEmpty())
        return QStringLiteral(" Please select a sequence file !!! ");
    if (identification.isEmpty())
        return QStringLiteral(" Please enter Matrix identification !!! ");
    if (description.isEmpty())
        return QStringLiteral(" Please enter Matrix description !!! ");
    return QString();
}

}  // namespace

void frmMain::Command4_Click(int Index)
{
    Q_UNUSED(Index);
    QString description = Text2->text();
    const QString inputPath = InputPath;
    QString identification = Text1->text();

    platform_.files.ChangeDirectory(settings_.ProgDir);

    const QString missing = MissingInputMessage(inputPath, identification, description);
    if (!missing.isEmpty()) {
        platform_.ui.MsgBox(missing, Mb::Exclamation, QStringLiteral("Error"));
        return;
    }

    ErrorLog::WriteHeader(platform_.files, ErrorLog::Path(settings_.ProgDir),
                          ErrorLog::HeaderLines(settings_.ReleaseText, platform_.system.ShortDate(),
                                                platform_.system.SupportAddress()));

    RemoveSpaces(identification);
    RemoveSpaces(description);

    EngineTask = StartEngine(inputPath, identification, description);

    RunEngine();
    CollectRunOutcome();
}

// Starts the engine hidden in the program directory, where its log and results are read, also when
// the current drive is another one; the current drive is the same again afterwards.
qint64 frmMain::StartEngine(const QString& inputPath, const QString& identification, const QString& description)
{
    Files& files = platform_.files;
    const QString shortProgDir = GetShortPath(files, settings_.ProgDir);
    const QString currentDrive = files.CurrentDirectory().left(2);
    files.ChangeDrive(files.FullPath(settings_.ProgDir));
    qint64 task = 0;
    try {
        // An argument list, never split again: typed text cannot add an argument.
        task = platform_.programs.Start(Engine::Program(shortProgDir),
                                        Engine::Arguments(inputPath, identification, description), WindowStyle::Hidden);
    } catch (...) {
        files.ChangeDrive(currentDrive);
        throw;
    }
    files.ChangeDrive(currentDrive);
    return task;
}

// Waits for the engine just started: its window title, the busy state, then a poll for its window
// two seconds after the start and every two seconds after that. The waits sleep and handle no event.
void frmMain::RunEngine()
{
    const QString title = IsPlatformBit0(platform_.system)
        ? Engine::WindowTitle(true, GetShortPath(platform_.files, settings_.ProgDir))
        : Engine::WindowTitle(false, QString());

    Label9->setText(QStringLiteral("Running"));
    Label9->setVisible(true);
    Command4->setEnabled(false);
    setEnabled(false);
    repaint();  // paints now: no event is handled until the engine has gone

    WaitElapsed(platform_.clock, EnginePollMs, /*yield=*/false);
    while (platform_.programs.FindWindow(title) != 0)
        WaitElapsed(platform_.clock, EnginePollMs, /*yield=*/false);
}
