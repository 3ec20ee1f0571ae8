#include "frontend/CheckSequenceFile.h"

#include "platform/Files.h"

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

#if defined(__x86_64__) && defined(__GNUC__)
#define TOLVEX_HAVE_AVX2 1
__attribute__((target("avx2"))) bool AllAllowed32(const char* p, __m256i other)
{
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i folded = _mm256_or_si256(v, _mm256_set1_epi8(0x20));
    __m256i ok = _mm256_cmpeq_epi8(v, other);
    ok = _mm256_or_si256(ok, _mm256_cmpeq_epi8(folded, _mm256_set1_epi8('a')));
    ok = _mm256_or_si256(ok, _mm256_cmpeq_epi8(folded, _mm256_set1_epi8('c')));
    ok = _mm256_or_si256(ok, _mm256_cmpeq_epi8(folded, _mm256_set1_epi8('g')));
    ok = _mm256_or_si256(ok, _mm256_cmpeq_epi8(folded, _mm256_set1_epi8('t')));
    return _mm256_movemask_epi8(ok) == -1;
}

__attribute__((target("avx2"))) bool BodyAllowedAvx2(const char* text, qsizetype body, char other)
{
    if (body < 32)
        return BodyAllowedSse2(text, body, other);
    const __m256i o = _mm256_set1_epi8(other);
    for (qsizetype i = 0; i + 32 <= body; i += 32)
        if (!AllAllowed32(text + i, o))
            return false;
    return AllAllowed32(text + body - 32, o);
}
#endif

using BodyCheck = bool (*)(const char*, qsizetype, char);

BodyCheck ChooseBodyCheck()
{
#ifdef TOLVEX_HAVE_AVX2
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2"))
        return BodyAllowedAvx2;
#endif
    return BodyAllowedSse2;
}

const BodyCheck kBodyAllowed = ChooseBodyCheck();

bool CountsAsSequenceBytes(const char* text, qsizetype length)
{
    if (length <= 16)
        return CountsAsSequence(text, length);
    const char last = text[length - 1];
    if (text[0] == ';' || (last != '1' && last != '2'))
        return false;
    return kBodyAllowed(text, length - 1, last == '1' ? '2' : '1');
}
#else
bool CountsAsSequenceBytes(const char* text, qsizetype length)
{
    return CountsAsSequence(text, length);
}
#endif

}  // namespace

bool IsSequenceLine(QByteArrayView line)
{
    return CountsAsSequenceBytes(line.data(), line.size());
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
        QByteArrayView line;
        while (reader->ReadRawLine(line))
            count += IsSequenceLine(line);
    } else {
        while (!reader->AtEnd())
            count += IsSequenceLine(QStringView(reader->ReadLine()));
    }
    reader->Close();
    return count < MaxSequences;
}
