#pragma once

#include <QString>

// The DOS attribute bits that the layer reads from the extended attribute user.DOSATTRIB (hex text
// such as "0x22"). A name that starts with "." is an ordinary name, as on Windows.
namespace DosAttribute {
constexpr unsigned Hidden = 0x2;
constexpr unsigned System = 0x4;
}  // namespace DosAttribute

// The bits of the file's user.DOSATTRIB; 0 when it has none or it is not hex text.
unsigned DosAttributesOf(const QString& hostPath);

// The DOS attribute bits of a user.DOSATTRIB value, 0 when it is not hex text.
unsigned DosAttributeBits(const QByteArray& value);
