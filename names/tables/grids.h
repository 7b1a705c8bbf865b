#pragma once
// The arithmetic of name entry, apart from any widget: stroke captions in, grid captions out. The grids live only
// as caption text on the name panel, so everything here reads and writes text.
#include <QString>
#include <array>
#include <optional>

#include "names/tables/caption_numbers.h"

namespace tk {

// The text a name box holds for the absent character of a one-character surname or given name.
inline const QString 佔位字 = QStringLiteral("1");

// A grid number as its caption shows it: a whole number as its digits alone.
QString numberCaption(double value);

// "陰" when the number's last digit is 2, 4, 6, 8 or 0, otherwise "陽"; "" when the text holds no number.
QString 尾數陰陽(const QString& number);
// The element of the number's last digit: 1, 2 木; 3, 4 火; 5, 6 土; 7, 8 金; 9, 0 水; "" when the text holds no
// number.
QString 尾數五行(const QString& number);

// The five grids of a name, in the order 天格, 人格, 地格, 總格, 外格; a grid whose condition fails, or whose sum
// overflows, has no number and shows an empty caption.
struct GridNumbers {
  std::optional<double> 天格, 人格, 地格, 總格, 外格;
};

// The sums of the grids from the stroke captions of the four boxes (an empty caption counts 0) and the texts of
// the first and the last box, which decide which boxes 總格 leaves out: the boxes holding 佔位字.
GridNumbers sumGrids(const std::array<QString, 4>& strokeCaptions, const QString& firstBox, const QString& lastBox);

// The stroke counts offered by the list of the user's own characters: "1畫" … "31畫".
inline constexpr int kMaxUserStrokes = 31;
QString strokeItemText(int strokes);
// The count of one of those items, or nothing for any other text ("筆劃" among them).
std::optional<int> strokeItemNumber(const QString& text);

}  // namespace tk
