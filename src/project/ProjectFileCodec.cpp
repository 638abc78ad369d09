/*
 * Turns project-file text into bytes and back: encoding maps each character to one Windows-1252
 * byte and, if any character has none, writes the whole text as UTF-8 instead; decoding tries
 * UTF-8 first and falls back to one character per byte.
 */
#include "project/ProjectFileCodec.h"

#include <QStringDecoder>
#include <array>
#include <optional>

namespace {

// Windows-1252 bytes 0x80..0x9F; 0 where the code page has no character.
// Every other byte is the Latin-1 character of the same number.
constexpr std::array<char16_t, 32> kHighControlRange = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

char16_t CharacterOfByte(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        const char16_t c = kHighControlRange[byte - 0x80];
        // Bytes the table leaves at 0 decode to the control character of the same number, so every
        // byte yields some character.
        return c != 0 ? c : char16_t(byte);
    }
    return char16_t(byte);
}

std::optional<char> ByteOfCharacter(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    // A zero entry never matches here, since character 0 has already returned above.
    for (std::size_t i = 0; i < kHighControlRange.size(); ++i)
        if (kHighControlRange[i] == c)
            return static_cast<char>(0x80 + i);
    return std::nullopt;
}

} // namespace

QByteArray EncodeProjectFileText(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (const QChar c : text) {
        const std::optional<char> byte = ByteOfCharacter(c.unicode());
        // One character with no byte, such as a surrogate half, discards the bytes so far and
        // switches the whole text to UTF-8.
        if (!byte)
            return text.toUtf8();
        bytes.append(*byte);
    }
    return bytes;
}

QString DecodeProjectFileText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    text.clear();
    text.reserve(bytes.size());
    for (const char byte : bytes)
        text.append(QChar(CharacterOfByte(static_cast<unsigned char>(byte))));
    return text;
}
