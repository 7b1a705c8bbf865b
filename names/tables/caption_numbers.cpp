#include "names/tables/caption_numbers.h"

#include <cmath>

namespace tk {

double decimalValue(const QString& caption) {
  bool ok = false;
  const double value = caption.trimmed().toDouble(&ok);
  // toDouble takes "inf" and "nan" too; neither is a number a grid can hold.
  return ok && std::isfinite(value) ? value : 0.0;
}

double roundedDecimalValue(const QString& caption) {
  // nearbyint rounds in the current mode, which is to the nearest with a half to the even neighbour unless a
  // caller has changed it; the program never does.
  const double rounded = std::nearbyint(decimalValue(caption));
  return rounded == 0 ? 0.0 : rounded;  // no "-0" for a caption such as "-0.4"
}

std::optional<int> lastCharacterDigit(const QString& caption) {
  if (caption.isEmpty()) return std::nullopt;
  const QChar last = caption.back();
  if (last < u'0' || last > u'9') return std::nullopt;
  return last.unicode() - u'0';
}

}  // namespace tk
