#include "FileLineReader.h"

#include "HostErrors.h"
#include "platform/AppError.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#ifdef __SSE2__
#include <immintrin.h>
#endif

namespace {

// Bytes after the buffer's end that the scans may read; they are never part of a line.
constexpr qsizetype Overhang = 64;
// Entries that the listing writes for each 64 bytes whether or not they hold that many CRs: more
// than two CRs in 64 bytes is rare in a sequence file.
constexpr int ListSlack = 2;

#ifdef __SSE2__
// One bit for each CR among the 64 bytes at p.
inline quint64 CrBits64(const char* p)
{
    const __m128i crs = _mm_set1_epi8('\r');
    const auto bits16 = [&](int offset) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + offset));
        return quint64(unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, crs))));
    };
    return bits16(0) | bits16(16) << 16 | bits16(32) << 32 | bits16(48) << 48;
}
#else
inline quint64 CrBits64(const char* p)
{
    quint64 bits = 0;
    for (int i = 0; i < 64; ++i)
        bits |= quint64(p[i] == '\r') << i;
    return bits;
}
#endif

// The first CR in [from, stop), or stop.
inline const char* FindCr(const char* from, const char* stop)
{
    for (; stop - from >= 64; from += 64)
        if (const quint64 hits = CrBits64(from); hits != 0)
            return from + __builtin_ctzll(hits);
    const auto* cr = static_cast<const char*>(std::memchr(from, '\r', size_t(stop - from)));
    return cr ? cr : stop;
}

// Appends base plus the position of each set bit of bits to out[count...] and returns the new
// count. The first ListSlack are written whatever their number, without a jump on it, so up to
// ListSlack entries after the new count are overwritten.
inline qsizetype AppendBits(quint64 bits, quint32 base, quint32* out, qsizetype count)
{
    const int n = std::popcount(bits);
    quint32* at = out + count;
#pragma GCC unroll 2
    for (int i = 0; i < ListSlack; ++i) {
        at[i] = base + quint32(__builtin_ctzll(bits | quint64(1) << 63));
        bits &= bits - 1;
    }
    for (int i = ListSlack; i < n; ++i) {
        at[i] = base + quint32(__builtin_ctzll(bits));
        bits &= bits - 1;
    }
    return count + n;
}

// Lists the positions of the CRs in data[from, stop) into out; returns how many. Reads up to 63
// bytes past stop.
template <quint64 (*Bits)(const char*)>
inline qsizetype ListCrs(const char* data, qsizetype from, qsizetype stop, quint32* out)
{
    qsizetype count = 0;
    qsizetype block = from;
    for (; stop - block >= 64; block += 64)
        count = AppendBits(Bits(data + block), quint32(block), out, count);
    if (block < stop)
        count = AppendBits(Bits(data + block) & ((quint64(1) << (stop - block)) - 1), quint32(block), out, count);
    return count;
}

qsizetype ListCrsSse2(const char* data, qsizetype from, qsizetype stop, quint32* out)
{
    return ListCrs<CrBits64>(data, from, stop, out);
}

// TOLVEX_NO_AVX2 builds the SSE2 paths alone, so that tests cover them on any processor.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(TOLVEX_NO_AVX2)
#define TOLVEX_READER_AVX2 1
__attribute__((target("avx2,popcnt,bmi"), always_inline)) inline quint64 CrBits64Avx2(const char* p)
{
    const __m256i crs = _mm256_set1_epi8('\r');
    const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
    const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
    return quint64(unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi8(low, crs))))
        | quint64(unsigned(_mm256_movemask_epi8(_mm256_cmpeq_epi8(high, crs)))) << 32;
}

// ListCrs over AVX2 blocks (the template cannot take a function of another target).
__attribute__((target("avx2,popcnt,bmi"))) qsizetype ListCrsAvx2(const char* data, qsizetype from, qsizetype stop, quint32* out)
{
    qsizetype count = 0;
    qsizetype block = from;
    for (; stop - block >= 64; block += 64)
        count = AppendBits(CrBits64Avx2(data + block), quint32(block), out, count);
    if (block < stop)
        count = AppendBits(CrBits64Avx2(data + block) & ((quint64(1) << (stop - block)) - 1), quint32(block), out, count);
    return count;
}

#endif

using ListCrsFunction = qsizetype (*)(const char*, qsizetype, qsizetype, quint32*);

// The listing for this processor, chosen on first use.
ListCrsFunction ChosenListCrs()
{
#ifdef TOLVEX_READER_AVX2
    static const ListCrsFunction chosen = [] {
        __builtin_cpu_init();
        const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("bmi");
        return avx2 ? ListCrsAvx2 : ListCrsSse2;
    }();
    return chosen;
#else
    return ListCrsSse2;
#endif
}

}  // namespace

FileLineReader::FileLineReader(int fd, QString hostPath, std::shared_ptr<const CodePage> codePage, qsizetype bufferSize)
    : fd_(fd), hostPath_(std::move(hostPath)), codePage_(std::move(codePage)), size_(bufferSize),
      buffer_(bufferSize + Overhang, '\0'), data_(buffer_.data()), crs_(new quint32[IndexSpan + ListSlack])
{
    if (fd_ >= 0)
        ::posix_fadvise(fd_, 0, 0, POSIX_FADV_SEQUENTIAL);
}

FileLineReader::~FileLineReader()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool FileLineReader::Fill()
{
    pos_ = end_ = 0;
    ResetIndex();
    if (eof_ || fd_ < 0)
        return false;
    for (;;) {
        const ssize_t got = ::read(fd_, data_, size_t(size_));
        if (got > 0) {
            end_ = got;
            return true;
        }
        if (got == 0) {
            eof_ = true;
            return false;
        }
        if (errno != EINTR)
            RaiseHostError(errno, hostPath_);
    }
}

bool FileLineReader::HasBufferedBytes()
{
    for (;;) {
        if (pos_ < end_) {
            if (skipLf_) {
                skipLf_ = false;
                if (data_[pos_] == '\n' && ++pos_ == end_)
                    continue;
            }
            return true;
        }
        if (!Fill())
            return false;
    }
}

bool FileLineReader::AtEnd()
{
    return !HasBufferedBytes();
}

bool FileLineReader::IndexAhead()
{
    crNext_ = crCount_ = 0;
    while (crCount_ == 0 && indexed_ < end_) {
        const qsizetype stop = std::min(indexed_ + IndexSpan, end_);
        crCount_ = ChosenListCrs()(data_, indexed_, stop, crs_.get());
        indexed_ = stop;
    }
    return crCount_ != 0;
}

void FileLineReader::ResetIndex()
{
    crNext_ = crCount_ = 0;
    indexed_ = pos_;
}

bool FileLineReader::ReadRawLine(QByteArrayView& line)
{
    // The next listed CR ends the line when a byte follows it in the buffer: nothing to carry,
    // no LF test to defer.
    if (!skipLf_ && carried_.isEmpty() && (crNext_ < crCount_ || IndexAhead())) {
        const qsizetype cr = crs_[crNext_];
        if (cr + 1 < end_) {
            ++crNext_;
            line = QByteArrayView(data_ + pos_, cr - pos_);
            pos_ = cr + (data_[cr + 1] == '\n' ? 2 : 1);
            return true;
        }
    }
    return ReadRawLineSlowly(line);
}

bool FileLineReader::ReadRawLineSlowly(QByteArrayView& line)
{
    const bool got = ReadLineAcrossBuffers(line);
    ResetIndex();
    return got;
}

bool FileLineReader::ReadLineAcrossBuffers(QByteArrayView& line)
{
    if (carried_.capacity() > 4 * size_)
        carried_ = QByteArray();
    carried_.clear();
    if (!HasBufferedBytes())
        return false;
    for (;;) {
        const char* start = data_ + pos_;
        const char* cr = FindCr(start, data_ + end_);
        if (cr != data_ + end_) {
            const qsizetype length = cr - start;
            pos_ += length + 1;
            if (pos_ < end_) {
                if (data_[pos_] == '\n')
                    ++pos_;
            } else {
                skipLf_ = true;
            }
            if (carried_.isEmpty()) {
                line = QByteArrayView(start, length);
            } else {
                carried_.append(start, length);
                line = carried_;
            }
            return true;
        }
        carried_.append(start, end_ - pos_);
        pos_ = end_;
        if (!Fill()) {
            line = carried_;
            return true;
        }
    }
}

QString FileLineReader::ReadLine()
{
    QByteArrayView line;
    if (!ReadRawLine(line))
        RaiseError(Err::InputPastEnd, hostPath_);
    return codePage_->Decode(line);
}

bool FileLineReader::AsciiCompatible() const
{
    return codePage_->AsciiCompatible();
}

void FileLineReader::Close()
{
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    eof_ = true;
    pos_ = end_ = 0;
    ResetIndex();
    carried_.clear();
}
