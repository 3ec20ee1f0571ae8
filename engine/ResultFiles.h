#pragma once

#include "Sequences.h"

#include <QString>

#include <memory>

class CountMatrix;
class Files;
class LineWriter;

// The three result files stem + "ali", "mat" and "sel" in the working directory. Each is written
// to a temporary file and takes its name only when Finish succeeds; otherwise none is left.
class ResultFiles {
public:
    ResultFiles(Files& files, QString stem);
    ~ResultFiles();

    // One used sequence: its bases into the alignment, with its closing digit into the selection.
    void AddSequence(const SequenceReader::Sequence& sequence);
    // Writes the matrix and puts all three files in place. Raises EngineFailure when one cannot
    // be written, after removing those already in place.
    void Finish(const CountMatrix& matrix, const QString& identification, const QString& description);

private:
    void WriteMatrix(const CountMatrix& matrix, const QString& identification, const QString& description);

    Files& files_;
    QString stem_;
    std::unique_ptr<LineWriter> ali_;
    std::unique_ptr<LineWriter> sel_;
    std::unique_ptr<LineWriter> mat_;
};
