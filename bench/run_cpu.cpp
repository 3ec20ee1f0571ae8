// Processor time of the front end while it waits for a 20-second engine run.
//
// Starts the main window's run on a temporary drive tree with the real platform layer and an
// engine that keeps its console alive for 20 s, and compares the process's user + system time
// (getrusage) with the wall time of the run. Prints the figures; exits 1 when the share is 1 % or
// more. Usage: run_cpu [seconds]
#include "frontend/frmMain.h"
#include "platform/ErrorGuard.h"
#include "platform/fake/FakeUserInterface.h"
#include "platform/linux/LinuxClock.h"
#include "platform/linux/LinuxFiles.h"
#include "platform/linux/LinuxPrograms.h"
#include "platform/linux/LinuxSystem.h"
#include "settings/ProgramSettings.h"
#include "tests/frontend/run_inputs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cstdio>

namespace {

double CpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void WriteFile(const QString& path, const QByteArray& bytes, bool executable = false)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    f.write(bytes);
    f.close();
    if (executable)
        f.setPermissions(f.permissions() | QFileDevice::ExeOwner);
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int seconds = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 20;

    QTemporaryDir dir;
    const QString drives = dir.path();
    qputenv("TOLVEX_DRIVES", drives.toLocal8Bit());
    QDir(drives).mkpath(QStringLiteral("c/WINDOWS"));
    QDir(drives).mkpath(QStringLiteral("c/TOLVEX/Library"));
    // The engine: a console that lives for the given time and leaves the three result files.
    WriteFile(drives + QStringLiteral("/c/TOLVEX/Quorix.exe"),
              QByteArray("#!/bin/sh\nsleep ") + QByteArray::number(seconds)
                  + "\nfor e in ali mat sel; do printf 'x\\r\\n' > sample.$e; done\n",
              true);
    WriteFile(drives + QStringLiteral("/c/DATA/sample.seq"), "ACGT1\r\n");

    LinuxFiles files(drives);
    LinuxSystem system(drives);
    LinuxPrograms programs(files, system);
    LinuxClock clock;
    FakeUserInterface ui(&files);
    Platform platform{files, programs, system, clock, ui};
    ProgramSettings settings{QStringLiteral("C:\\TOLVEX"), QStringLiteral("C:\\TOLVEX\\"), false, QStringLiteral(" 2.2")};

    frmMain window(platform, settings);
    SetRunInputs(window, QStringLiteral("C:\\DATA\\sample.seq"), QStringLiteral("sample.seq"), QStringLiteral("sample"),
                 QStringLiteral("benchmark"));

    QElapsedTimer wall;
    const double cpuBefore = CpuSeconds();
    wall.start();
    RunGuarded(platform, [&] { window.Command4_Click(1); });
    const double wallSeconds = double(wall.nsecsElapsed()) / 1e9;
    const double cpuSeconds = CpuSeconds() - cpuBefore;

    const bool collected = ui.boxes.size() == 1 && ui.boxes[0].title == QLatin1String("INFO");
    const double share = 100.0 * cpuSeconds / wallSeconds;
    std::printf("engine run: wall %.3f s, front end processor time %.4f s (%.3f %% of wall), results %s\n",
                wallSeconds, cpuSeconds, share, collected ? "collected" : "NOT collected");
    return collected && share < 1.0 ? 0 : 1;
}
