// Checks arbitrary bytes as a sequence file and compares the count with a plain reading of the
// line rule: no input may crash, and the verdict must agree.
#include "frontend/CheckSequenceFile.h"
#include "platform/AppError.h"
#include "platform/linux/LinuxFiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstring>
#include <string_view>

namespace {
// Plain reading of the line rule: not a comment, every character before the last one of
// ACGTacgt12, and the last a 1 or 2 that appears nowhere earlier. So "A2C1" counts and "11" does
// not. The NUL test is needed because strchr also matches the terminator.
bool Counts(std::string_view line)
{
    if (line.empty() || line.front() == ';')
        return false;
    for (size_t i = 0; i + 1 < line.size(); ++i)
        if (!std::strchr("ACGTacgt12", line[i]) || line[i] == '\0')
            return false;
    const char last = line.back();
    return (last == '1' || last == '2') && line.find(last) == line.size() - 1;
}

// Splits only at CR, takes a CR LF pair as one break and keeps a lone LF inside the line; a last
// line without CR still counts. "A1\r\nA1" gives 2.
qint64 CountLines(std::string_view bytes)
{
    qint64 count = 0;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t cr = bytes.find('\r', start);
        if (cr == std::string_view::npos)
            cr = bytes.size();
        count += Counts(bytes.substr(start, cr - start));
        start = cr + 1;
        if (start < bytes.size() && bytes[start] == '\n')
            ++start;
    }
    return count;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Static, so the folder and the file layer are made once and shared by every input.
    static QTemporaryDir dir;
    static bool made = QDir(dir.path()).mkpath(QStringLiteral("c/DATA"));
    (void)made;
    static LinuxFiles files(dir.path());

    // Small inputs repeat to pass the refusal threshold now and then.
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Inputs starting with R are written 250 times, so "R\rA1\r" gives 250 counted lines, past
    // 200.
    const int repeat = size > 0 && data[0] == 'R' ? 250 : 1;
    {
        QFile f(dir.path() + QStringLiteral("/c/DATA/in.seq"));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        for (int i = 0; i < repeat; ++i)
            f.write(bytes.data(), static_cast<qint64>(bytes.size()));
    }
    std::string all;
    for (int i = 0; i < repeat; ++i)
        all.append(bytes);
    bool accepted = false;
    // The file was just written, so any AppError counts as a failure.
    try {
        accepted = CheckSequenceFile(files, QStringLiteral("C:\\DATA\\in.seq"));
    } catch (const AppError&) {
        __builtin_trap();
    }
    // Accepted exactly when fewer than 200 lines count.
    if (accepted != (CountLines(all) < 200))
        __builtin_trap();
    return 0;
}
