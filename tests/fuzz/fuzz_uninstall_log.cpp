// Rewrites arbitrary lines as the uninstall log's lines: a line with ".mat" or ".sel" and a "\"
// gets "Library\" after its last "\", every other line stays as it is.
#include "startup/UninstallLog.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString line = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString out = RewriteUninstallLine(line);
    const bool marked = line.contains(QLatin1String(".mat"), Qt::CaseInsensitive)
        || line.contains(QLatin1String(".sel"), Qt::CaseInsensitive);
    const qsizetype slash = line.lastIndexOf(QLatin1Char('\\'));
    if (!marked || slash < 0) {
        if (out != line)
            __builtin_trap();
    } else if (out != line.left(slash + 1) + QLatin1String("Library\\") + line.mid(slash + 1)) {
        __builtin_trap();
    }
    return 0;
}
