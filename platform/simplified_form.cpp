#include "platform/simplified_form.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>
#include <unicode/utypes.h>

#include <memory>

namespace tk {
namespace {

std::unique_ptr<icu::Transliterator> makeHansToHant() {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::Transliterator> made(
      icu::Transliterator::createInstance(icu::UnicodeString(u"Hans-Hant"), UTRANS_FORWARD, status));
  if (U_FAILURE(status)) return nullptr;
  return made;
}

}  // namespace

bool isSimplifiedForm(char32_t codePoint) {
  // Made on the first question, not at start-up: ICU builds it from the rules in its data, some 15 ms, and most
  // users never type a character outside code page 950.
  static const std::unique_ptr<icu::Transliterator> hansToHant = makeHansToHant();
  if (!hansToHant) return false;
  const icu::UnicodeString asTyped(static_cast<UChar32>(codePoint));
  icu::UnicodeString converted = asTyped;
  hansToHant->transliterate(converted);
  return converted != asTyped;
}

}  // namespace tk
