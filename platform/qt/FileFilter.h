#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The Windows file dialog's filter text and names, turned into what a Qt file dialog takes.
// Pure functions; the dialog itself is QtUserInterface's.

struct FilterEntry {
    QString description;   // "Sequencefile (*.seq)"
    QStringList patterns;  // {"*.seq"}; "*.*" is given as "*", so that it lists every file
};

// The patterns of "*.txt;*.doc": split at ";", blanks around them dropped, "*.*" given as "*".
QStringList FilterPatterns(const QString& text);

// "Sequencefile (*.seq)|*.seq|All Files (*.*)|*.*|": descriptions and patterns alternate,
// separated by "|"; one entry may hold several patterns separated by ";". A trailing "|" ends
// the text; a description without pattern, and an empty description, are dropped.
QList<FilterEntry> ParseFilter(const QString& filter);

// The entries as Qt name filters, "description (patterns)" in the same order. An empty list
// gives one filter that lists every file.
QStringList QtNameFilters(const QList<FilterEntry>& entries);

// True when name holds "*" or "?": a pattern rather than a file to preselect.
bool IsNamePattern(const QString& name);

// name with defaultExt (".seq" or "seq") appended when its last component has no extension;
// name unchanged when defaultExt is empty or the name already has one.
QString WithDefaultExt(const QString& name, const QString& defaultExt);
