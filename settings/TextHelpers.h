#pragma once

#include <QString>
#include <QVariant>

class Files;

// Text and path helpers. A blank is character 32 alone; tabs and other characters are never touched.

// The part of text before its first NUL character; the whole text when it holds none.
QString StripAtNull(const QString& text);
// Makes path end in "\": trailing blanks go unless a "\" stands before them. "" becomes "\".
void AddBackslash(QString& path);
// The text as a dynamically typed value, unchanged.
QVariant StrToVariant(const QString& text);
// Removes every blank from text in place and gives the changed text back.
QString RemoveSpaces(QString& text);

// The Windows directory ending in "\", or "" when the system does not give it.
QString WindowsFolder(Files& files);
// The short form of path; error 53 when the system gives none (the path does not exist).
QString GetShortPath(Files& files, const QString& path);
