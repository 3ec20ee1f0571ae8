/*
 * Carries out one engine run. The parameters are read first, so a bad inp.par fails before the
 * input is touched. Then the run sleeps for delay_ms and streams each sequence into the count
 * matrix and the result files at once. Read errors are rewrapped as EngineFailure with the file
 * named, and the matrix is written only after the sequence-count checks pass.
 */
#include "EngineRun.h"

#include "CountMatrix.h"
#include "EngineFailure.h"
#include "EngineParams.h"
#include "ResultFiles.h"
#include "Sequences.h"
#include "frontend/EngineContract.h"
#include "platform/AppError.h"
#include "platform/Clock.h"
#include "platform/Files.h"

namespace {

QString ReadFailure(const QString& what, const QString& path, const AppError& error)
{
    return QStringLiteral("Cannot read %1 %2: %3").arg(what, path, error.text());
}

EngineParams ReadParams(Files& files, const QString& parameterFile)
{
    try {
        std::unique_ptr<LineReader> reader = files.OpenInput(parameterFile);
        EngineParams params = ReadEngineParams(*reader);
        reader->Close();
        return params;
    } catch (const AppError& error) {
        throw EngineFailure{ReadFailure(QStringLiteral("the parameter file"), parameterFile, error)};
    }
}

QString Argument(const QStringList& arguments, qsizetype index)
{
    // A missing argument reads as an empty string, so identification and description may be left
    // out.
    return index < arguments.size() ? arguments[index] : QString();
}

void CountSequences(Files& files, const QString& inputPath, const EngineParams& params, const QString& identification,
                    const QString& description)
{
    std::unique_ptr<LineReader> input;
    try {
        input = files.OpenInput(inputPath);
    } catch (const AppError& error) {
        throw EngineFailure{ReadFailure(QStringLiteral("the input file"), inputPath, error)};
    }
    const QString fullPath = files.FullPath(inputPath);
    // The stem comes from the name after the last backslash of the full path. For
    // C:\DATA\sample.seq, ResultStem receives "sample.seq". With no backslash, the whole path is
    // used.
    ResultFiles results(files, Engine::ResultStem(fullPath.mid(fullPath.lastIndexOf(QLatin1Char('\\')) + 1)));
    CountMatrix matrix;
    SequenceReader sequences(*input);
    SequenceReader::Sequence sequence;
    try {
        while (sequences.Next(sequence)) {
            matrix.Add(sequence.bases);
            results.AddSequence(sequence);
        }
        input->Close();
    } catch (const AppError& error) {
        throw EngineFailure{ReadFailure(QStringLiteral("the input file"), inputPath, error)};
    }
    // Zero is checked first so that an empty input gets its own message, even though min_sequences
    // is at least 1.
    if (matrix.Sequences() == 0)
        throw EngineFailure{QStringLiteral("No sequence in the input file ") + inputPath};
    if (matrix.Sequences() < params.minSequences)
        throw EngineFailure{QStringLiteral("%1 sequences in the input file, at least %2 needed")
                                .arg(matrix.Sequences()).arg(params.minSequences)};
    results.Finish(matrix, identification, description);
}

}  // namespace

void RunEngine(Files& files, Clock& clock, const QStringList& arguments, const QString& parameterFile)
{
    const EngineParams params = ReadParams(files, parameterFile);
    const QString inputPath = Argument(arguments, 0);
    if (inputPath.isEmpty())
        throw EngineFailure{QStringLiteral("No input file given")};
    // The delay comes after the input-path check, so a missing argument fails at once.
    clock.Sleep(params.delayMs);
    CountSequences(files, inputPath, params, Argument(arguments, 1), Argument(arguments, 2));
}
