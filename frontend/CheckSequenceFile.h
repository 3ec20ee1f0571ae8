#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

class Files;

// Reads a sequence file as a stream and counts its sequence lines: lines that are no comment
// (";" first), hold only A, C, G, T (either case), 1 and 2 before their last character, and end
// with their first "1" or their first "2". True when fewer than 200 lines count. Open and read
// errors go to the caller.
bool CheckSequenceFile(Files& files, const QString& path);

// Whether one line (without its line end) counts as a sequence.
bool IsSequenceLine(QByteArrayView line);
bool IsSequenceLine(QStringView line);

// Files with this many counted lines or more are refused.
constexpr qint64 MaxSequences = 200;
