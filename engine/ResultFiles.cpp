/*
 * Writes a run's three result files, named as the stem followed by ali, sel and mat. The
 * constructor opens all three for replacement. Each sequence goes to ali bare and to sel with its
 * closing text. Finish writes the count table into mat and then closes every writer. Each AppError
 * becomes an EngineFailure naming the stem or the file being handled.
 */
#include "ResultFiles.h"

#include "CountMatrix.h"
#include "EngineFailure.h"
#include "platform/AppError.h"
#include "platform/Files.h"

namespace {

QString Column(int count)
{
    // Six columns, right-justified: 12 becomes four spaces followed by 12.
    return QString::number(count).rightJustified(6);
}

QString WriteFailure(const QString& name, const AppError& error)
{
    return QStringLiteral("Cannot write %1: %2").arg(name, error.text());
}

}  // namespace

ResultFiles::ResultFiles(Files& files, QString stem)
    : files_(files)
    , stem_(std::move(stem))
{
    try {
        ali_ = files_.OpenReplace(stem_ + QStringLiteral("ali"));
        sel_ = files_.OpenReplace(stem_ + QStringLiteral("sel"));
        mat_ = files_.OpenReplace(stem_ + QStringLiteral("mat"));
    } catch (const AppError& error) {
        // Writers opened before the failure are released by their unique_ptr members as the
        // constructor throws.
        throw EngineFailure{WriteFailure(stem_, error)};
    }
}

ResultFiles::~ResultFiles() = default;

void ResultFiles::AddSequence(const SequenceReader::Sequence& sequence)
{
    try {
        ali_->WriteLine(sequence.bases);
        sel_->WriteLine(sequence.bases + sequence.closing);
    } catch (const AppError& error) {
        throw EngineFailure{WriteFailure(stem_, error)};
    }
}

void ResultFiles::WriteMatrix(const CountMatrix& matrix, const QString& identification, const QString& description)
{
    mat_->WriteLine(QStringLiteral("ID  ") + identification);
    mat_->WriteLine(QStringLiteral("DE  ") + description);
    mat_->WriteLine(QStringLiteral("NS  ") + QString::number(matrix.Sequences()));
    mat_->WriteLine(QStringLiteral("PO      A     C     G     T   CONS"));
    for (qsizetype i = 0; i < matrix.Length(); ++i) {
        const std::array<int, 4>& counts = matrix.CountsAt(i);
        // Positions are 1-based and zero-padded to two digits: index 0 prints as "01" and index 11
        // as "12". Past 99 the field widens.
        QString row = QString::number(i + 1).rightJustified(2, QLatin1Char('0')) + QLatin1Char(' ');
        for (const int count : counts)
            row += Column(count);
        mat_->WriteLine(row + QStringLiteral("   ") + matrix.ConsensusAt(i));
    }
    mat_->WriteLine(QStringLiteral("//"));
}

void ResultFiles::Finish(const CountMatrix& matrix, const QString& identification, const QString& description)
{
    QStringList placed;
    QString current;
    try {
        // current names the file being handled, so a failure while writing the table reports mat.
        current = stem_ + QStringLiteral("mat");
        WriteMatrix(matrix, identification, description);
        const std::pair<LineWriter*, QString> writers[] = {
            {ali_.get(), stem_ + QStringLiteral("ali")},
            {sel_.get(), stem_ + QStringLiteral("sel")},
            {mat_.get(), stem_ + QStringLiteral("mat")},
        };
        // The files close in the order ali, sel, mat, and a name joins placed only after its Close
        // succeeds.
        for (const auto& [writer, name] : writers) {
            current = name;
            writer->Close();
            placed << name;
        }
    } catch (const AppError& error) {
        // When a Close fails, the files already closed are deleted. Errors from those deletions
        // are swallowed so that the error reported is the first one.
        for (const QString& name : placed) {
            try {
                files_.DeleteFile(name);
            } catch (const AppError&) {
            }
        }
        throw EngineFailure{WriteFailure(current, error)};
    }
}
