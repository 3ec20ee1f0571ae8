#include "frontend/CheckSequenceFile.h"

#include "platform/Files.h"

#include <array>
#include <memory>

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

}  // namespace

bool IsSequenceLine(QByteArrayView line)
{
    return CountsAsSequence(line.data(), line.size());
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
