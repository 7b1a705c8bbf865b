#include "names/tables/name_characters.h"

#include <QChar>

namespace tk {

bool isNameCharacter(char32_t codePoint) {
  // Unicode's own character data: the Han script's letters are its ideographs. Its numerals (〇, the Suzhou
  // numerals) and the radicals and strokes, which are symbols, are no characters of a name.
  return QChar::script(codePoint) == QChar::Script_Han && QChar::category(codePoint) == QChar::Letter_Other;
}

}  // namespace tk
