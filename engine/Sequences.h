#pragma once

#include <QString>

class LineReader;

// The sequences of a sequence file, one at a time. Lines that start with ";" are comments and
// empty lines are passed over; a sequence is the lines up to one that ends with its first "1" or
// "2", that closing digit not part of it. Letters are A, C, G and T in either case.
class SequenceReader {
public:
    explicit SequenceReader(LineReader& reader);

    struct Sequence {
        QString bases;  // in capitals
        QChar closing;  // '1' or '2'
    };
    // The next sequence; false at the end of the file. Raises EngineFailure for any other
    // character, an empty sequence or a last sequence without its closing digit.
    bool Next(Sequence& sequence);

private:
    LineReader& reader_;
    qint64 lineNumber_ = 0;
};
