#pragma once
// Telling a simplified character from a traditional one that code page 950 lacks. A box holds either as "?", yet
// the user needs different advice: a simplified character has a traditional form to type instead, while a
// traditional character missing from code page 950 (喆, 堃, 媖, 彣, common in Taiwanese names) has none.

namespace tk {

// Whether the character (a whole code point) is a simplified form: ICU's Hans-Hant transliterator turns it into
// another character. A character that both scripts use and that also has a traditional form of its own (后 → 後,
// 干 → 乾) counts as simplified as well; the common ones are in code page 950, so no box holds them as "?". The
// transliterator is made at the first call and kept; when ICU cannot make it, no character counts as simplified.
// Call it from the user interface thread.
bool isSimplifiedForm(char32_t codePoint);

}  // namespace tk
