#include "DosAttributes.h"

#include <QByteArray>
#include <QFile>

#include <sys/xattr.h>

namespace {
constexpr unsigned HiddenBit = 0x2;
constexpr unsigned SystemBit = 0x4;
}  // namespace

unsigned DosAttributeBits(const QByteArray& value)
{
    // Samba writes the hex text first, then a NUL and maybe a binary record.
    QByteArray text = value.left(value.indexOf('\0') < 0 ? value.size() : value.indexOf('\0')).trimmed();
    if (text.startsWith("0x") || text.startsWith("0X"))
        text = text.mid(2);
    bool ok = false;
    const unsigned bits = text.toUInt(&ok, 16);
    return ok ? bits : 0;
}

bool IsHiddenOrSystem(const QString& hostPath, const QString& name)
{
    if (name.startsWith(QLatin1Char('.')))
        return true;
    const QByteArray path = QFile::encodeName(hostPath);
    const ssize_t size = ::getxattr(path.constData(), "user.DOSATTRIB", nullptr, 0);
    if (size <= 0 || size > 65536)
        return false;
    QByteArray value(size, '\0');
    const ssize_t got = ::getxattr(path.constData(), "user.DOSATTRIB", value.data(), value.size());
    if (got <= 0)
        return false;
    value.truncate(got);
    return (DosAttributeBits(value) & (HiddenBit | SystemBit)) != 0;
}
