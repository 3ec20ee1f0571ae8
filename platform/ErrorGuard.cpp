/*
 * Supplies the pieces RunGuarded uses: a per-thread nesting depth, and an OK-only message box that
 * shows an error in the standard form.
 */
#include "ErrorGuard.h"

#include <QChar>

int& guard_detail::Depth()
{
    // thread_local keeps a separate depth for each thread, so only the outermost guard on a thread
    // swallows ProgramEnded.
    static thread_local int depth = 0;
    return depth;
}

QString StandardErrorMessage(const AppError& error)
{
    return QStringLiteral("Run-time error '%1':").arg(error.number()) + QChar(10) + QChar(13)
        + QChar(10) + QChar(13) + error.text();
}

void guard_detail::ShowStandardError(Platform& platform, const AppError& error)
{
    platform.ui.MsgBox(StandardErrorMessage(error), Mb::OkOnly, QStringLiteral("Tolvex"));
}

void guard_detail::ShowUnexpected(Platform& platform)
{
    // Exceptions that are neither AppError nor bad_alloc are shown as error 57.
    ShowStandardError(platform, AppError(Err::DeviceIO));
}
