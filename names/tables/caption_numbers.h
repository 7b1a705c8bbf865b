#pragma once
// A caption of the name section read as a number: the four readings of the program side by side, each named by its
// rule. Name entry writes every stroke and grid caption as the digits of a whole number (numberCaption), or leaves
// it empty, and on such captions the four agree. They part on captions of other forms, such as "29.0", " 29",
// "+29" or "29.5", which no name entry writes; each rule keeps its own reading for them.
#include <QString>
#include <optional>

namespace tk {

// The stroke-number reading: decimal digits, with blanks around them allowed, whose value is at most 2^53 (beyond
// it a double no longer holds every whole number, and a sum would show digits that mean nothing). Name entry reads the
// strokes of a character and the grids it has summed this way (their yin/yang and element, 尾數陰陽 and 尾數五行, read
// the last of the same digits), and the spirit of numbers reads the five grids it counts. Both are defined in
// grids.cpp, beside the grid arithmetic.
bool isStrokeNumber(const QString& caption);
// The value of a stroke number; an empty caption, or one that holds no stroke number, reads 0.
double strokeNumberValue(const QString& caption);

// The decimal reading: blanks around the number allowed, a sign, a fraction or an exponent too. An empty caption,
// or one that holds no finite number, reads 0. The personality judgment reads 人格 this way for the tables of the
// two sexes (男性格表, 女性格表 and 天水替換).
double decimalValue(const QString& caption);

// The rounded decimal reading: the decimal reading rounded to the nearest whole number, a half to the even one
// (12.5 gives 12, 13.5 gives 14), never -0. The numerology judgment reads the chosen grid this way: the number
// 理數劃 shows and the entry it judges.
double roundedDecimalValue(const QString& caption);

// The last-character reading: the caption's last character as a digit 0 to 9, whatever stands before it; none for
// an empty caption or one that ends in anything else. The personality judgment reads 人格 this way for the text of
// its last digit (性格尾數表).
std::optional<int> lastCharacterDigit(const QString& caption);

}  // namespace tk
