/*
 * Matches names against Windows wildcards with case ignored. WildcardMatch tries the whole pattern
 * first; for a pattern ending in ".*" it tries again without those two characters, but only on a
 * name that has no dot.
 */
#include "Wildcard.h"

namespace {
// Two letters match when they are equal or fold to the same case, so "A" matches "a".
bool SameLetter(QChar a, QChar b)
{
    return a == b || a.toCaseFolded() == b.toCaseFolded();
}

// Greedy match with one backtrack point per "*": linear in practice, never exponential.
bool MatchPlain(QStringView pattern, QStringView name)
{
    qsizetype p = 0, n = 0;
    qsizetype starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == QLatin1Char('?') || SameLetter(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (starP >= 0) {
            // On a mismatch the last "*" takes one more character of the name, and the pattern
            // resumes just after that star.
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Trailing stars match the empty rest of the name, so "ab*" matches "ab".
    while (p < pattern.size() && pattern[p] == QLatin1Char('*'))
        ++p;
    return p == pattern.size();
}
}  // namespace

bool HasWildcard(const QString& pattern)
{
    return pattern.contains(QLatin1Char('*')) || pattern.contains(QLatin1Char('?'));
}

bool WildcardMatch(const QString& pattern, const QString& name)
{
    if (pattern.isEmpty())
        return true;
    if (MatchPlain(pattern, name))
        return true;
    // "*.*" against "readme" fails plainly for want of a dot, then "*" matches it.
    if (pattern.endsWith(QLatin1String(".*")) && !name.contains(QLatin1Char('.')))
        return MatchPlain(QStringView(pattern).chopped(2), name);
    return false;
}
