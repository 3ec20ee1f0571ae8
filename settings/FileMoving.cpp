/*
 * Copies or moves one file between folders that end in "\". Each AppError from a step is caught
 * and shown in a message box, whose text comes from the error number, the file name and whether a
 * move or a copy was asked for. MoveFileTo deletes the source only after its copy step returned
 * without error.
 */
#include "settings/FileMoving.h"

#include "platform/AppError.h"
#include "platform/Platform.h"

namespace {
enum class Step { Move, Copy };

QString FailureMessage(int number, const QString& name, Step step)
{
    if (number == Err::FileAlreadyOpen)
        return QStringLiteral("  Kann auf Datei ") + name + QStringLiteral(" nicht zugreifen   ");
    if (number == Err::FileNotFound) {
        return step == Step::Move ? QStringLiteral("  Kann Datei ") + name + QStringLiteral(" nicht verschieben   ")
                                  : QStringLiteral("  Kann Datei ") + name + QStringLiteral(" nicht Kopieren   ");
    }
    return QStringLiteral(" Installatians ERROR  #14 ");
}

// The delete would take "*" and "?" as a pattern and remove other files too.
void RequirePlainName(const QString& name)
{
    if (name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?')))
        RaiseError(Err::BadFileName, name);
}

// Runs one file step; a failure is shown and gives false.
template <class Action>
bool Attempt(Platform& platform, const QString& name, Step step, Action&& action)
{
    try {
        action();
        return true;
    } catch (const AppError& error) {
        platform.ui.MsgBox(FailureMessage(error.number(), name, step));
        return false;
    }
}
}  // namespace

void MoveFileTo(Platform& platform, const QString& sourceFolder, const QString& targetFolder, const QString& name)
{
    const QString source = sourceFolder + name;
    const QString target = targetFolder + name;
    // The wildcard check runs inside the copy step. A wildcard name is therefore shown in the same
    // kind of box, and nothing is copied or deleted; its error number gets the generic text.
    const bool copied = Attempt(platform, name, Step::Move, [&] {
        RequirePlainName(name);
        platform.files.CopyFile(source, target);
    });
    if (!copied)
        return;
    // A failed delete is also shown as a move failure, and the copied target stays next to the
    // source.
    Attempt(platform, name, Step::Move, [&] { platform.files.DeleteFile(source); });
}

void CopyFileTo(Platform& platform, const QString& sourceFolder, const QString& targetFolder, const QString& name)
{
    Attempt(platform, name, Step::Copy, [&] { platform.files.CopyFile(sourceFolder + name, targetFolder + name); });
}
