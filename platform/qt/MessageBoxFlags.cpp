/*
 * Reads message box flags into an icon, the buttons' answers, and the default and Escape answers,
 * and gives the captions, object names, title and text for the box.
 */
#include "MessageBoxFlags.h"

#include "platform/UserInterface.h"

BoxIcon IconForFlags(int flags)
{
    // Only the icon bits count; any other value shows no icon.
    switch (flags & Mb::IconMask) {
    case Mb::Critical: return BoxIcon::Stop;
    case Mb::Question: return BoxIcon::Question;
    case Mb::Exclamation: return BoxIcon::Exclamation;
    case Mb::Information: return BoxIcon::Information;
    default: return BoxIcon::None;
    }
}

QList<int> ButtonAnswers(int flags)
{
    switch (flags & Mb::ButtonsMask) {
    case Mb::OkCancel: return {Mb::AnsOk, Mb::AnsCancel};
    case Mb::AbortRetryIgnore: return {Mb::AnsAbort, Mb::AnsRetry, Mb::AnsIgnore};
    case Mb::YesNoCancel: return {Mb::AnsYes, Mb::AnsNo, Mb::AnsCancel};
    case Mb::YesNo: return {Mb::AnsYes, Mb::AnsNo};
    case Mb::RetryCancel: return {Mb::AnsRetry, Mb::AnsCancel};
    // Any other buttons value gives a lone OK.
    default: return {Mb::AnsOk};
    }
}

int DefaultAnswer(int flags)
{
    const QList<int> answers = ButtonAnswers(flags);
    // DefaultButton2 picks the second answer only when there is one; with just OK the default
    // stays OK.
    const bool second = (flags & Mb::DefaultButton2) != 0 && answers.size() > 1;
    return answers.at(second ? 1 : 0);
}

int EscapeAnswer(int flags)
{
    const QList<int> answers = ButtonAnswers(flags);
    // Cancel is looked for before No, so YesNoCancel escapes as Cancel and YesNo as No.
    for (int answer : {Mb::AnsCancel, Mb::AnsNo})
        if (answers.contains(answer))
            return answer;
    // A lone OK escapes as OK; AbortRetryIgnore gives 0, meaning no Escape answer.
    return answers == QList<int>{Mb::AnsOk} ? Mb::AnsOk : 0;
}

QString ButtonCaption(int answer)
{
    switch (answer) {
    case Mb::AnsOk: return QStringLiteral("OK");
    case Mb::AnsCancel: return QStringLiteral("Cancel");
    case Mb::AnsAbort: return QStringLiteral("&Abort");
    case Mb::AnsRetry: return QStringLiteral("&Retry");
    case Mb::AnsIgnore: return QStringLiteral("&Ignore");
    case Mb::AnsYes: return QStringLiteral("&Yes");
    case Mb::AnsNo: return QStringLiteral("&No");
    default: return {};
    }
}

QString ButtonObjectName(int answer)
{
    QString caption = ButtonCaption(answer);
    // "&Yes" gives "MsgBoxYes".
    caption.remove(QLatin1Char('&'));
    return QStringLiteral("MsgBox") + caption;
}

QString BoxTitle(const QString& title)
{
    return title.isEmpty() ? QStringLiteral("Tolvex") : title;
}

QString BoxText(const QString& prompt)
{
    // Each CR, LF, CR LF or LF CR becomes one LF: "a\r\nb\n\rc" gives "a\nb\nc", while "\r\r"
    // gives two.
    const QChar lf(10), cr(13);
    QString text;
    text.reserve(prompt.size());
    for (qsizetype i = 0; i < prompt.size(); ++i) {
        const QChar c = prompt.at(i);
        if (c != lf && c != cr) {
            text.append(c);
            continue;
        }
        text.append(lf);
        const QChar partner = c == lf ? cr : lf;
        if (i + 1 < prompt.size() && prompt.at(i + 1) == partner)
            ++i;
    }
    return text;
}
