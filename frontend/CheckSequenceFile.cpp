#include "frontend/CheckSequenceFile.h"

#include "platform/Files.h"

#include <algorithm>
#include <array>
#include <memory>

#ifdef __SSE2__
#include <immintrin.h>
#endif

namespace {

// The characters a sequence line holds before its last one.
constexpr std::array<bool, 256> AllowedTable()
{
    std::array<bool, 256> table{};
    for (unsigned char c : {'A', 'C', 'G', 'T', 'a', 'c', 'g', 't', '1', '2'})
        table[c] = true;
    return table;
}
constexpr std::array<bool, 256> kAllowed = AllowedTable();

template <class Char>
bool Allowed(Char c)
{
    const auto code = static_cast<std::make_unsigned_t<Char>>(c);
    return code < 256 && kAllowed[code];
}

// Counts a non-empty line of allowed characters whose last character is "1" or "2" and occurs
// nowhere before it.
template <class Char>
bool CountsAsSequence(const Char* text, qsizetype length)
{
    if (length == 0 || text[0] == Char(';'))
        return false;
    const Char last = text[length - 1];
    if (last != Char('1') && last != Char('2'))
        return false;
    for (qsizetype i = 0; i + 1 < length; ++i) {
        const Char c = text[i];
        if (!Allowed(c) || c == last)
            return false;
    }
    return true;
}

#ifdef __SSE2__
// Whether all 16 bytes are A, C, G, T in either case or the digit other (the one that may stand
// before the last character).
bool AllAllowed16(const char* p, __m128i other)
{
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const __m128i folded = _mm_or_si128(v, _mm_set1_epi8(0x20));
    __m128i ok = _mm_cmpeq_epi8(v, other);
    ok = _mm_or_si128(ok, _mm_cmpeq_epi8(folded, _mm_set1_epi8('a')));
    ok = _mm_or_si128(ok, _mm_cmpeq_epi8(folded, _mm_set1_epi8('c')));
    ok = _mm_or_si128(ok, _mm_cmpeq_epi8(folded, _mm_set1_epi8('g')));
    ok = _mm_or_si128(ok, _mm_cmpeq_epi8(folded, _mm_set1_epi8('t')));
    return _mm_movemask_epi8(ok) == 0xFFFF;
}

// The body (all but the last character) of a line longer than 16, 16 bytes at a time; the last
// block overlaps the one before it.
bool BodyAllowedSse2(const char* text, qsizetype body, char other)
{
    const __m128i o = _mm_set1_epi8(other);
    for (qsizetype i = 0; i + 16 <= body; i += 16)
        if (!AllAllowed16(text + i, o))
            return false;
    return AllAllowed16(text + body - 16, o);
}

// A line of up to 16 bytes byte by byte, a longer one 16 bytes at a time.
bool CountsAsSequenceSse2(const char* text, qsizetype length)
{
    if (length <= 16)
        return CountsAsSequence(text, length);
    const char last = text[length - 1];
    if (text[0] == ';' || (last != '1' && last != '2'))
        return false;
    return BodyAllowedSse2(text, length - 1, last == '1' ? '2' : '1');
}

// TOLVEX_NO_AVX2 builds the SSE2 paths alone, so that tests cover them on any processor.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(TOLVEX_NO_AVX2)
#define TOLVEX_HAVE_AVX2 1
// All ones in each byte of the 32 that is A, C, G, T in either case or the digit other. The
// shuffle maps each byte's low nibble to the one lower-case base with that nibble (a, c, t, g
// differ there) and bytes of 0x80 and above to 0, which no folded byte equals.
__attribute__((target("avx2"), always_inline)) inline __m256i Allowed32(const char* p, __m256i other)
{
    const __m256i bases = _mm256_setr_epi8(0, 'a', 0, 'c', 't', 0, 0, 'g', 0, 0, 0, 0, 0, 0, 0, 0,  //
                                           0, 'a', 0, 'c', 't', 0, 0, 'g', 0, 0, 0, 0, 0, 0, 0, 0);
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i folded = _mm256_or_si256(v, _mm256_set1_epi8(0x20));
    return _mm256_or_si256(_mm256_cmpeq_epi8(folded, _mm256_shuffle_epi8(bases, v)), _mm256_cmpeq_epi8(v, other));
}

__attribute__((target("avx2"), always_inline)) inline bool AllSet(__m256i ok)
{
    return _mm256_movemask_epi8(ok) == -1;
}

// A body of 32 to 128 bytes as four blocks of 32 that cover it, overlapping as needed: no branch
// on the length, which varies from line to line. A longer body goes 96 bytes a step until 33 to
// 128 are left.
__attribute__((target("avx2"), always_inline)) inline bool BodyAllowedAvx2(const char* text, qsizetype body, char other)
{
    const __m256i o = _mm256_set1_epi8(other);
    for (; body > 128; text += 96, body -= 96) {
        const __m256i ok = _mm256_and_si256(_mm256_and_si256(Allowed32(text, o), Allowed32(text + 32, o)),
                                            Allowed32(text + 64, o));
        if (!AllSet(ok))
            return false;
    }
    const qsizetype second = std::min<qsizetype>(32, body - 32);
    const qsizetype third = std::max<qsizetype>(0, body - 64);
    const __m256i ok = _mm256_and_si256(_mm256_and_si256(Allowed32(text, o), Allowed32(text + second, o)),
                                        _mm256_and_si256(Allowed32(text + third, o), Allowed32(text + body - 32, o)));
    return AllSet(ok);
}

// The whole rule for a line whose body (all but its last character) has 32 bytes or more; the
// closing digit is tested along with the body, not before it.
__attribute__((target("avx2"), always_inline)) inline bool CountsAsSequenceAvx2(const char* text, qsizetype length)
{
    if (length <= 32)
        return CountsAsSequenceSse2(text, length);
    const char last = text[length - 1];
    const bool closes = (last == '1') | (last == '2');
    return closes & (text[0] != ';') & BodyAllowedAvx2(text, length - 1, char('1' + '2' - last));
}
#endif

#else
bool CountsAsSequenceSse2(const char* text, qsizetype length)
{
    return CountsAsSequence(text, length);
}
#endif

// The count over the raw lines, with the check inlined into the loop.
qint64 CountRawLines(LineReader& reader)
{
    qint64 count = 0;
    QByteArrayView line;
    while (reader.ReadRawLine(line))
        count += CountsAsSequenceSse2(line.data(), line.size());
    return count;
}

#ifdef TOLVEX_HAVE_AVX2
__attribute__((target("avx2"))) bool CountsAsSequenceAvx2Call(const char* text, qsizetype length)
{
    return CountsAsSequenceAvx2(text, length);
}

__attribute__((target("avx2"))) qint64 CountRawLinesAvx2(LineReader& reader)
{
    qint64 count = 0;
    QByteArrayView line;
    while (reader.ReadRawLine(line))
        count += CountsAsSequenceAvx2(line.data(), line.size());
    return count;
}
#endif

bool HaveAvx2()
{
#ifdef TOLVEX_HAVE_AVX2
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
#else
    return false;
#endif
}

const bool kAvx2 = HaveAvx2();

}  // namespace

bool IsSequenceLine(QByteArrayView line)
{
#ifdef TOLVEX_HAVE_AVX2
    if (kAvx2)
        return CountsAsSequenceAvx2Call(line.data(), line.size());
#endif
    return CountsAsSequenceSse2(line.data(), line.size());
}

bool IsSequenceLine(QStringView line)
{
    return CountsAsSequence(line.utf16(), line.size());
}

bool CheckSequenceFile(Files& files, const QString& path)
{
    qint64 count = 0;
    const std::unique_ptr<LineReader> reader = files.OpenInput(path);
    if (reader->AsciiCompatible()) {
#ifdef TOLVEX_HAVE_AVX2
        count = kAvx2 ? CountRawLinesAvx2(*reader) : CountRawLines(*reader);
#else
        count = CountRawLines(*reader);
#endif
    } else {
        while (!reader->AtEnd())
            count += IsSequenceLine(QStringView(reader->ReadLine()));
    }
    reader->Close();
    return count < MaxSequences;
}
