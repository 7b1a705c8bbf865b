#pragma once
// Which characters a name can hold: what the key filters of the name boxes and of the box of a new character let
// through of the double-byte keys.
#include <QtGlobal>

namespace tk {

// A CJK ideograph: a unified ideograph of any block or extension, or a compatibility ideograph (U+FA0C and U+FA0D
// are rows of the table). Not the full-width forms of punctuation, letters and digits, the ideographic space, the
// Zhuyin symbols, or other symbols that an input method types; those are refused as their half-width forms are.
bool isNameCharacter(char32_t codePoint);

}  // namespace tk
