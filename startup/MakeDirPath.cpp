#include "startup/MakeDirPath.h"

#include "platform/AppError.h"
#include "platform/Platform.h"

namespace {
// Runs one step and gives its error number, 0 on success.
template <class Step>
int ErrorOf(Step&& step)
{
    try {
        step();
        return 0;
    } catch (const AppError& error) {
        return error.number();
    }
}

bool Fail(Platform& platform)
{
    platform.ui.MsgBox(QStringLiteral("Fatal Error  Datenverzeichnis kann  nicht angelegt werden"), Mb::Exclamation,
                       QStringLiteral("SETUP"));
    platform.ui.SetMousePointer(Pointer::Default);
    return false;
}

// Makes the folder part in the current directory (one that exists is fine) and enters it.
bool MakeAndEnter(Files& files, const QString& part)
{
    const int made = ErrorOf([&] { files.MakeDirectory(part); });
    if (made != 0 && made != Err::PathFileAccess)
        return false;
    return ErrorOf([&] { files.ChangeDirectory(part); }) == 0;
}
}  // namespace

bool MakeDirPath(Platform& platform, QString path)
{
    Files& files = platform.files;
    platform.ui.SetMousePointer(Pointer::Hourglass);
    if (!path.endsWith(QLatin1Char('\\')))
        path.append(QLatin1Char('\\'));

    if (ErrorOf([&] { files.ChangeDrive(path.left(1)); }) != 0)
        return Fail(platform);
    ErrorOf([&] { files.ChangeDirectory(QStringLiteral("\\")); });

    // The drive letter, ":" and "\" take the first three characters; folder names follow.
    qsizetype prev = 2;
    qsizetype next = path.indexOf(QLatin1Char('\\'), 3);
    while (next >= 0) {
        const QString part = path.mid(prev + 1, next - prev - 1);
        // Two "\" in a row name no folder: passed over.
        if (!part.isEmpty() && !MakeAndEnter(files, part))
            return Fail(platform);
        prev = next;
        next = path.indexOf(QLatin1Char('\\'), prev + 1);
    }

    platform.ui.SetMousePointer(Pointer::Default);
    return true;
}
