#pragma once

#include <QList>
#include <QString>

#include <array>

// The counts of A, C, G and T at each position over sequences of one length.
class CountMatrix {
public:
    // Raises EngineFailure when the sequence's length differs from the first one's.
    void Add(const QString& bases);

    qsizetype Length() const { return counts_.size(); }
    int Sequences() const { return sequences_; }
    // Counts of A, C, G, T at a position (0-based).
    const std::array<int, 4>& CountsAt(qsizetype position) const { return counts_[position]; }
    // The letter counted most often at a position; the first of A, C, G, T on a tie.
    QChar ConsensusAt(qsizetype position) const;

    static constexpr char Letters[4] = {'A', 'C', 'G', 'T'};

private:
    QList<std::array<int, 4>> counts_;
    int sequences_ = 0;
};
