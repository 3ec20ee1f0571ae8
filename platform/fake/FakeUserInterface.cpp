/*
 * Plays message boxes and open dialogs from scripts. Each call is logged first and then answered
 * from the front of its deque; an empty deque falls back to a default. MsgBox lets onBox look at
 * the box before answering. When built with Files, ShowOpen moves the current drive and folder to
 * the chosen file's folder.
 */
#include "FakeUserInterface.h"

#include "platform/Files.h"

namespace {
// The answer Enter would give: the first button, or the second with DefaultButton2. The mask drops
// the icon bits, so Critical plus YesNo (20) still reads as YesNo (4). OkOnly and unknown button
// sets give AnsOk.
int DefaultAnswer(int flags)
{
    const bool second = (flags & Mb::DefaultButton2) != 0;
    switch (flags & Mb::ButtonsMask) {
    case Mb::OkCancel: return second ? Mb::AnsCancel : Mb::AnsOk;
    case Mb::AbortRetryIgnore: return second ? Mb::AnsRetry : Mb::AnsAbort;
    case Mb::YesNoCancel: return second ? Mb::AnsNo : Mb::AnsYes;
    case Mb::YesNo: return second ? Mb::AnsNo : Mb::AnsYes;
    case Mb::RetryCancel: return second ? Mb::AnsCancel : Mb::AnsRetry;
    default: return Mb::AnsOk;
    }
}
}  // namespace

int FakeUserInterface::MsgBox(const QString& prompt, int flags, const QString& title)
{
    Box box{prompt, flags, title.isEmpty() ? QStringLiteral("Tolvex") : title};
    boxes.append(box);
    if (onBox)
        onBox(box);
    if (answers.empty())
        return DefaultAnswer(flags);
    const int answer = answers.front();
    answers.pop_front();
    return answer;
}

void FakeUserInterface::SetMousePointer(int p)
{
    pointer = p;
    pointers.append(p);
}

OpenFileResult FakeUserInterface::ShowOpen(const OpenFileRequest& request, QWidget*)
{
    dialogs.append(request);
    OpenFileResult result;
    if (choices.empty())
        return result;
    const QString choice = choices.front();
    choices.pop_front();
    if (choice.isEmpty())
        return result;
    result.chosen = true;
    result.fileName = files_ ? files_->FullPath(choice) : choice;
    // A name with no backslash gives -1, so the title is then the whole name.
    const qsizetype slash = result.fileName.lastIndexOf(QLatin1Char('\\'));
    result.fileTitle = result.fileName.mid(slash + 1);
    if (files_) {
        // For a root file such as C:\a.seq the slash is at 2, so the folder is the three
        // characters "C:\" and the root keeps its backslash.
        const QString folder = result.fileName.left(slash > 2 ? slash : 3);
        files_->ChangeDrive(folder);
        files_->ChangeDirectory(folder);
    }
    return result;
}
