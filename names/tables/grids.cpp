#include "names/tables/grids.h"

#include <cmath>
#include <limits>

namespace tk {

namespace {

// The digits of a stroke number, without the blanks around them; empty when the text is no stroke number. A value
// above 2^53 is no number either (a row of an edited record file can hold anything): from there on a double no
// longer holds every whole number, so the grids would show digits that mean nothing and read their element and
// yin/yang from them.
QString strokeDigits(const QString& caption) {
  const QString digits = caption.trimmed();
  if (digits.isEmpty()) return {};
  for (const QChar c : digits) {
    if (c < u'0' || c > u'9') return {};
  }
  // Compared as text, digit by digit, since the conversion would round a value just above the bound down onto it.
  static const QString kLargest = QString::number(qint64{1} << std::numeric_limits<double>::digits);
  qsizetype leadingZeros = 0;
  while (leadingZeros < digits.size() - 1 && digits[leadingZeros] == u'0') ++leadingZeros;
  const QStringView significant = QStringView(digits).sliced(leadingZeros);
  if (significant.size() > kLargest.size() || (significant.size() == kLargest.size() && significant > kLargest)) {
    return {};
  }
  return digits;
}

// A grid's sum, or no number when it overflowed: two stroke numbers close to the largest double add up to infinity.
std::optional<double> finiteSum(double sum) {
  if (!std::isfinite(sum)) return std::nullopt;
  return sum;
}

}  // namespace

bool isStrokeNumber(const QString& caption) { return !strokeDigits(caption).isEmpty(); }

double strokeNumberValue(const QString& caption) {
  const QString digits = strokeDigits(caption);
  return digits.isEmpty() ? 0.0 : digits.toDouble();
}

QString numberCaption(double value) { return QString::number(value, 'f', 0); }

QString 尾數陰陽(const QString& number) {
  const QString digits = strokeDigits(number);
  if (digits.isEmpty()) return {};
  const QChar last = digits.back();
  const bool even = last == u'2' || last == u'4' || last == u'6' || last == u'8' || last == u'0';
  return even ? QStringLiteral("陰") : QStringLiteral("陽");
}

QString 尾數五行(const QString& number) {
  const QString digits = strokeDigits(number);
  if (digits.isEmpty()) return {};
  switch (digits.back().unicode()) {
    case u'1':
    case u'2':
      return QStringLiteral("木");
    case u'3':
    case u'4':
      return QStringLiteral("火");
    case u'5':
    case u'6':
      return QStringLiteral("土");
    case u'7':
    case u'8':
      return QStringLiteral("金");
    default:
      return QStringLiteral("水");
  }
}

GridNumbers sumGrids(const std::array<QString, 4>& strokeCaptions, const QString& firstBox, const QString& lastBox) {
  std::array<double, 4> strokes{};
  for (size_t i = 0; i < 4; ++i) strokes[i] = strokeNumberValue(strokeCaptions[i]);
  auto pair = [&](size_t a, size_t b) -> std::optional<double> {
    if (strokeCaptions[a].isEmpty() || strokeCaptions[b].isEmpty()) return std::nullopt;
    return finiteSum(strokes[a] + strokes[b]);
  };

  GridNumbers grids;
  grids.天格 = pair(0, 1);
  grids.人格 = pair(1, 2);
  grids.地格 = pair(2, 3);
  grids.外格 = finiteSum(strokes[0] + strokes[3]);
  // 總格 counts the boxes that hold a character of the name: a 佔位字 in the first or the last box is left out.
  // This rule also covers a two-character surname with a one-character given name.
  double total = strokes[1] + strokes[2];
  if (firstBox != 佔位字) total += strokes[0];
  if (lastBox != 佔位字) total += strokes[3];
  grids.總格 = finiteSum(total);
  return grids;
}

QString strokeItemText(int strokes) { return QString::number(strokes) + QStringLiteral("畫"); }

std::optional<int> strokeItemNumber(const QString& text) {
  for (int n = 1; n <= kMaxUserStrokes; ++n) {
    if (text == strokeItemText(n)) return n;
  }
  return std::nullopt;
}

}  // namespace tk
