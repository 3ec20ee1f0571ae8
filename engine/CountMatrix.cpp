/*
 * Tallies bases position by position over sequences of one length and picks the most frequent
 * letter at each position. The first Add fixes the length, and every later Add must match it.
 */
#include "CountMatrix.h"

#include "EngineFailure.h"

namespace {

// Only upper-case A, C and G have their own rows; any other character is counted as T.
int LetterIndex(QChar c)
{
    switch (c.unicode()) {
    case 'A': return 0;
    case 'C': return 1;
    case 'G': return 2;
    default: return 3;
    }
}

}  // namespace

void CountMatrix::Add(const QString& bases)
{
    // The first sequence sizes the table. If the first has 5 bases and the second 4, the message
    // reads "Sequence 2 has 4 bases, the first has 5".
    if (sequences_ == 0)
        counts_.fill({0, 0, 0, 0}, bases.size());
    else if (bases.size() != counts_.size())
        throw EngineFailure{QStringLiteral("Sequence %1 has %2 bases, the first has %3: sequences of unequal length")
                                .arg(sequences_ + 1).arg(bases.size()).arg(counts_.size())};
    for (qsizetype i = 0; i < bases.size(); ++i)
        ++counts_[i][LetterIndex(bases[i])];
    ++sequences_;
}

QChar CountMatrix::ConsensusAt(qsizetype position) const
{
    const std::array<int, 4>& counts = counts_[position];
    int best = 0;
    for (int i = 1; i < 4; ++i) {
        // The strict comparison keeps the earlier letter on a tie, so counts {3, 3, 1, 0} give A.
        if (counts[i] > counts[best])
            best = i;
    }
    return QLatin1Char(Letters[best]);
}
