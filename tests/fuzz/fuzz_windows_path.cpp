// Resolves arbitrary text as a Windows path against a small drive tree and uses it the ways the
// program does: no input may crash or raise anything but a numbered error.
#include "platform/AppError.h"
#include "platform/linux/LinuxFiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <cstdint>

namespace {
LinuxFiles& Layer()
{
    static QTemporaryDir dir;
    static bool made = [] {
        QDir(dir.path()).mkpath(QStringLiteral("c/WINDOWS"));
        QDir(dir.path()).mkpath(QStringLiteral("c/Tolvex/Library"));
        QDir(dir.path()).mkpath(QStringLiteral("d/data"));
        return true;
    }();
    (void)made;
    static LinuxFiles files(dir.path());
    return files;
}

template <class F>
void Try(F&& f)
{
    try {
        f();
    } catch (const AppError&) {
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    LinuxFiles& files = Layer();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    Try([&] { files.ChangeDrive(QStringLiteral("C")); });
    Try([&] { files.ChangeDirectory(QStringLiteral("C:\\Tolvex")); });
    Try([&] { (void)files.FullPath(text); });
    Try([&] { (void)files.HostPath(text); });
    (void)files.FileExists(text);
    Try([&] { (void)files.ListFiles(text, QStringLiteral("*.*"), true); });
    Try([&] { (void)files.ListFiles(QStringLiteral("C:\\Tolvex"), text, true); });
    Try([&] { (void)files.GetShortPathName(text); });
    Try([&] { files.ChangeDirectory(text); });
    Try([&] { (void)files.CurrentDirectory(); });
    Try([&] { files.ChangeDrive(text); });
    Try([&] { (void)files.WindowsPath(text); });
    return 0;
}
