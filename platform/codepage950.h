#pragma once
// Code page 950 (Traditional Chinese), through glibc iconv "CP950". The record file is stored in it, text boxes
// hold only what it can represent, and key presses carry its codes. The compatibility ideographs U+FA0C and
// U+FA0D keep their own codes (C94A and DDFC) both ways.
#include <QByteArray>
#include <QString>
#include <optional>

namespace tk::cp950 {

// The key code given for a character that code page 950 cannot represent: negative, like every double-byte code,
// so that a key filter passes it on as it passes a Chinese character, and the box then holds "?".
inline constexpr qint16 kNoCode = -1;

// The bytes of the text, or nothing when one of its characters has no code. A character that would take no bytes
// (the tag characters U+E0000 to U+E007F, which iconv drops) has no code, here and in the checks below.
std::optional<QByteArray> encode(const QString& text);

// The text of the bytes; a byte sequence without a character becomes U+FFFD.
QString decode(const QByteArray& bytes);

// Whether the character (a whole code point) has a code in code page 950.
bool representable(char32_t codePoint);

// The signed 16-bit key code of one character: its byte for a single-byte code, the two bytes as one 16-bit number
// for a double-byte code (negative for every Chinese character), kNoCode when it has none.
qint16 keyCode(char32_t codePoint);

// The text as a box of code page 950 holds it: every character without a code (a whole surrogate pair counting as
// one) becomes "?".
QString heldText(const QString& text);

}  // namespace tk::cp950
