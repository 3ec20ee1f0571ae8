#pragma once

#include <QList>
#include <QString>

// How a Windows message box's flags turn into buttons, icon and text. Pure functions; the box
// itself is QtUserInterface's.

enum class BoxIcon { None, Stop, Question, Exclamation, Information };

// The icon that the flags ask for (16, 32, 48, 64); None for any other icon value.
BoxIcon IconForFlags(int flags);

// The answers of the box's buttons (Mb::Ans*), left to right in the Windows order.
QList<int> ButtonAnswers(int flags);

// The answer of the default button: the second button with 256 when there is one, else the first.
int DefaultAnswer(int flags);

// The answer that Escape and the window's close button give: Cancel, else No, else OK for a box
// with OK alone; 0 when the box has no such button (Abort Retry Ignore), so Escape does nothing.
int EscapeAnswer(int flags);

// The caption of the button that gives answer, as Windows writes it ("OK", "&Yes", ...).
QString ButtonCaption(int answer);

// The object name of that button ("MsgBoxOK", "MsgBoxYes", ...), for tests that look for it.
QString ButtonObjectName(int answer);

// The box's title: title, or "Tolvex" when it is empty.
QString BoxTitle(const QString& title);

// The prompt as plain text lines: LF CR and CR LF are one line break each, a lone LF or CR is
// one too; every other character, blanks included, stays as it is.
QString BoxText(const QString& prompt);
