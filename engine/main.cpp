// Quorix.exe, the stand-in engine: Quorix.exe <input path> [identification] [description].

#include "EngineFailure.h"
#include "EngineRun.h"
#include "frontend/EngineContract.h"
#include "platform/AppError.h"
#include "platform/linux/LinuxClock.h"
#include "platform/linux/LinuxFiles.h"

#include <QDir>
#include <QFileInfo>

#include <csignal>
#include <cstdio>

namespace {

// Makes the working directory the current drive and directory of the file layer.
void EnterWorkingDirectory(LinuxFiles& files)
{
    const QString here = files.WindowsPath(QDir::currentPath());
    if (here.isEmpty())
        return;
    files.ChangeDrive(here.left(1));
    files.ChangeDirectory(here);
}

// The Windows path of the parameter file beside this program.
QString ParameterFile(LinuxFiles& files)
{
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    QString windows = files.WindowsPath(QFileInfo(program).absolutePath());
    if (!windows.endsWith(QLatin1Char('\\')))
        windows += QLatin1Char('\\');
    return windows + Engine::ParameterFile();
}

}  // namespace

int main(int argc, char** argv)
{
    // Ctrl+C ends the run even when the starter ignored it.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    LinuxFiles files(LinuxFiles::DrivesRootFromEnvironment(), LinuxFiles::CodePageFromEnvironment());
    LinuxClock clock;
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    try {
        EnterWorkingDirectory(files);
        RunEngine(files, clock, arguments, ParameterFile(files));
        return 0;
    } catch (const EngineFailure& failure) {
        if (!AppendErrorLine(files, failure.what)) {
            std::fprintf(stderr, "Quorix: %s (Error.log cannot be written)\n", qPrintable(failure.what));
            return 2;
        }
        return 1;
    } catch (const AppError& error) {
        const QString what = error.text();
        if (!AppendErrorLine(files, what)) {
            std::fprintf(stderr, "Quorix: %s (Error.log cannot be written)\n", qPrintable(what));
            return 2;
        }
        return 1;
    }
}
