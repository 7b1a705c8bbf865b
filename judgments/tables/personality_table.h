#pragma once
// The personality judgment: which of the 36 text pictures of 性格判斷窗 a name shows, by the caption of 人格, the
// sex and, for a woman, whether 天格's element is 水; and the words that each of those pictures draws, line by line.
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>
#include <optional>
#include <span>

#include "tables/text_table.h"

namespace tk {

// The rules of the judgment's four steps, which the panel's procedures 性格尾數表, 男性格表, 女性格表 and 天水替換
// follow: each lookup gives the index of the picture it shows. 人格值 is the caption of 人格 read by decimalValue
// (names/tables/caption_numbers.h).

// The rule of 性格尾數表: the 性格圖 picture, 1 to 10, of the caption's last character (lastCharacterDigit): a digit
// d from 1 to 9 shows (d), 0 shows (10). An empty caption, or one that does not end in a digit, shows none.
std::optional<int> 性格尾數查詢(const QString& 人格);

// The rule of 男性格表: the 男性格圖 picture, 1 to 13, of the value of 人格; none for 0, 37, 38, 43, from 47 up,
// and for any value that is not a whole number the lists hold.
std::optional<int> 男性格查詢(double 人格值);

// The rule of 女性格表: the 女性格圖 picture of the first of its ten rows whose test holds, or none; 天水 says
// whether the caption of 天三才 is "水".
std::optional<int> 女性格查詢(double 人格值, bool 天水);

// The rule of 天水替換: with 天格's element 水, a value of 人格 whose 女性格圖 picture gives way to another, which
// joins the words of 女性格圖(3) to its own.
struct 天水替換列 {
  int 人格值;
  int 隱;  // the picture hidden
  int 顯;  // the picture shown
};
std::span<const 天水替換列> 天水替換表();

// A text picture and its words, a drawn line to each element; the unused lines empty.
struct 性格圖文 {
  QStringView 名;  // the picture's name, such as 男性格圖(5)
  std::array<QStringView, 3> 行;
};

// The 36 text pictures: 性格圖(1) … (10), 男性格圖(1) … (13), 女性格圖(1) … (13).
std::span<const 性格圖文> 性格圖文字();

// The drawn lines of the picture of that name; none for a name that is not one of the 36.
QStringList 性格圖行(QStringView 名);

// The lines of every picture, for the check of the table's shape.
TextTable 性格圖文字表();

}  // namespace tk
