#pragma once

#include <QString>
#include <QStringList>

// A command line split by the Windows rules.
struct SplitCommand {
    // The first word, or the text of a quoted first word, without its quotes.
    QString program;
    // The words after the program: split at blanks and tabs outside double quotes; 2n backslashes
    // before a quote give n backslashes and the quote opens or closes quoting, 2n+1 give n and a
    // literal quote; "" inside quotes gives one quote; other backslashes stay as they are.
    QStringList arguments;
    // Everything after the program and the blanks after it, as one file name: trailing blanks
    // dropped, and one pair of quotes around it removed (as Notepad and WordPad take it).
    QString rest;
};

SplitCommand SplitCommandLine(const QString& commandLine);

// The words of a host command setting ("kate --new"), split at blanks only.
QStringList SplitHostCommand(const QString& setting);
