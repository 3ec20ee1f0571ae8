/*
 * Wraps a stateless Qt decoder and encoder for one code page, whose name UsableName picks. At
 * construction it checks whether the page leaves ASCII as it is. Encode relies on that check, and
 * turns the converters' 0x1A substitutes into "?" only when such a byte cannot be part of a
 * multibyte character.
 */
#include "CodePage.h"

namespace {
constexpr auto Stateless = QStringConverter::Flag::Stateless;

// A name counts only when both directions exist, since text files are read and written.
bool Known(const QString& name)
{
    const QByteArray n = name.toLatin1();
    return QStringDecoder(n.constData(), Stateless).isValid() && QStringEncoder(n.constData(), Stateless).isValid();
}

QString UsableName(const QString& wanted)
{
    if (!wanted.isEmpty() && Known(wanted))
        return wanted;
    if (Known(QStringLiteral("windows-1252")))
        return QStringLiteral("windows-1252");
    // No check here: Latin-1 is one of the encodings built into QStringConverter.
    return QStringLiteral("ISO-8859-1");
}
}  // namespace

CodePage::CodePage(const QString& name)
    : name_(UsableName(name)),
      decoder_(name_.toLatin1().constData(), Stateless),
      encoder_(name_.toLatin1().constData(), Stateless)
{
    // Runs after the converters are built. name_ is declared before them, so they are built from
    // the resolved name.
    asciiCompatible_ = DecodesAsAsciiSuperset();
}

QString CodePage::Decode(QByteArrayView bytes) const
{
    return decoder_.decode(bytes);
}

QByteArray CodePage::Encode(QStringView text) const
{
    QByteArray bytes = encoder_.encode(text);
    // The converters substitute SUB (0x1A); Windows writes "?" for a character it cannot encode.
    if (asciiCompatible_ && bytes.contains('\x1a') && !text.contains(QChar(0x1a)))
        bytes.replace('\x1a', '?');
    return bytes;
}

bool CodePage::DecodesAsAsciiSuperset() const
{
    // Bytes 0 to 0x7F must decode to the same text that Latin-1 gives them, which is the ASCII
    // identity.
    QByteArray ascii(0x80, '\0');
    for (int b = 0; b < 0x80; ++b)
        ascii[b] = char(b);
    if (Decode(ascii) != QLatin1String(ascii.constData(), ascii.size()))
        return false;
    // A byte from 0x80 on must never be, or swallow, an ASCII character.
    for (int b = 0x80; b < 0x100; ++b) {
        // The 'A' after each high byte catches a lead byte that swallows the next byte, because
        // the text would then not end in A. The characters decoded before the A must all be 0x80
        // or above.
        const char pair[2] = {char(b), 'A'};
        const QString text = Decode(QByteArrayView(pair, 2));
        if (!text.endsWith(QLatin1Char('A')))
            return false;
        for (qsizetype i = 0; i + 1 < text.size(); ++i)
            if (text[i].unicode() < 0x80)
                return false;
    }
    return true;
}
