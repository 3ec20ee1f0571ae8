#pragma once

#include <QString>

// Hidden or system: the name starts with "." or the extended attribute user.DOSATTRIB (hex text
// such as "0x22") has the hidden (0x2) or system (0x4) bit.
bool IsHiddenOrSystem(const QString& hostPath, const QString& name);

// The DOS attribute bits of a user.DOSATTRIB value, 0 when it is not hex text.
unsigned DosAttributeBits(const QByteArray& value);
