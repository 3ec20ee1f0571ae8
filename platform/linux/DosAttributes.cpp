/*
 * Reads the DOS attribute bits that Samba keeps in the user.DOSATTRIB extended attribute. The size
 * is asked for first, the value is read into a buffer of that size, and only the leading hex text
 * is parsed.
 */
#include "DosAttributes.h"

#include <QByteArray>
#include <QFile>

#include <sys/xattr.h>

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

unsigned DosAttributesOf(const QString& hostPath)
{
    const QByteArray path = QFile::encodeName(hostPath);
    const ssize_t size = ::getxattr(path.constData(), "user.DOSATTRIB", nullptr, 0);
    if (size <= 0 || size > 65536)
        return 0;
    QByteArray value(size, '\0');
    const ssize_t got = ::getxattr(path.constData(), "user.DOSATTRIB", value.data(), value.size());
    if (got <= 0)
        return 0;
    // The value can shrink between the two calls, so only the bytes actually read are parsed.
    value.truncate(got);
    return DosAttributeBits(value);
}
