/*
 * Maps a file error number to a message and box flags, shows the box titled "File Error" through
 * UserInterface::MsgBox, and turns the clicked button into a FileErrorAction. A number without a
 * message returns Unknown before any box is shown.
 */
#include "settings/FileErrorPrompt.h"

#include "platform/AppError.h"
#include "platform/UserInterface.h"

#include <QString>

namespace {
struct Prompt {
    QString message;
    int flags;
};

// The message and flags for a file error; an empty message for any other number.
Prompt PromptFor(int errorNumber)
{
    // Carries only the icon, with no button flags, unlike the device case below, which adds
    // RetryCancel.
    constexpr int plain = Mb::Exclamation;
    switch (errorNumber) {
    case Err::DeviceUnavailable:
        // This is the only box that offers a choice. Retry gives FileErrorAction::Retry, while
        // Cancel, which is also the Escape answer, gives GiveUp.
        return {QStringLiteral("That device appears to be unavailable."), Mb::Exclamation + Mb::RetryCancel};
    case Err::DiskNotReady: return {QStringLiteral("The disk is not ready."), plain};
    case Err::DiskFull: return {QStringLiteral("The disk is full."), plain};
    case Err::BadFileName:
    case Err::BadFileNameOrNumber: return {QStringLiteral("That filename is illegal."), plain};
    case Err::PathNotFound: return {QStringLiteral("That path doesn't exist."), plain};
    case Err::BadFileMode: return {QStringLiteral("Can't open your file for that type of access."), plain};
    case Err::FileAlreadyOpen: return {QStringLiteral("That file is already open."), plain};
    case Err::InputPastEnd:
        return {QStringLiteral("This file has a nonstandard end-of-file marker,")
                    + QStringLiteral("or an attempt was made to read beyond ")
                    + QStringLiteral("the end-of-file marker."),
                plain};
    default: return {QString(), plain};
    }
}

// Any answer not listed here, such as Yes or No, gives Unknown.
int ActionFor(int answer)
{
    switch (answer) {
    case Mb::AnsRetry: return FileErrorAction::Retry;
    case Mb::AnsIgnore: return FileErrorAction::Ignore;
    case Mb::AnsOk:
    case Mb::AnsCancel:
    case Mb::AnsAbort: return FileErrorAction::GiveUp;
    default: return FileErrorAction::Unknown;
    }
}
}  // namespace

int AskFileErrorAction(UserInterface& ui, int errorNumber)
{
    const Prompt prompt = PromptFor(errorNumber);
    if (prompt.message.isEmpty())
        return FileErrorAction::Unknown;
    return ActionFor(ui.MsgBox(prompt.message, prompt.flags, QStringLiteral("File Error")));
}
