#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>
#include <QStringEncoder>

// The system code page for text files. A name the converters do not know falls back to
// windows-1252, then to Latin-1. Bytes the code page cannot map decode to U+FFFD; characters it
// cannot encode become "?". Each call stands alone (no state between lines).
class CodePage {
public:
    explicit CodePage(const QString& name);

    const QString& Name() const { return name_; }
    QString Decode(QByteArrayView bytes) const;
    QByteArray Encode(QStringView text) const;
    // Every byte below 0x80 is its ASCII character and no byte from 0x80 on takes part in one.
    bool AsciiCompatible() const { return asciiCompatible_; }

private:
    bool DecodesAsAsciiSuperset() const;

    QString name_;
    mutable QStringDecoder decoder_;
    mutable QStringEncoder encoder_;
    bool asciiCompatible_ = false;
};
