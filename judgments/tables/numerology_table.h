#pragma once
// 理數判斷表: the numerology of one grid number, one entry for each number from 1 to 81: its verdict, its title of
// four characters between 【 and 】, its text of one to five lines and, for 7, 17, 23 and 29 only, the lines a woman
// gets after the text (婦女附註).
#include <QString>
#include <QStringView>
#include <array>
#include <optional>
#include <span>

#include "judgments/tables/verdicts.h"
#include "tables/text_table.h"

namespace tk {

struct 理數列 {
  int 數;
  吉凶等級 等級;  // 吉, 半吉 or 凶
  QStringView 標題;
  std::array<QStringView, 5> 行;        // the text's lines; the unused ones empty
  std::array<QStringView, 2> 婦女附註;  // empty but for 7, 17, 23 and 29
};

// The 81 entries, for 1 to 81 in this order.
std::span<const 理數列> 理數判斷表();

// The judged number as 理數劃 shows it: its digits, with a minus sign only below 0.
QString 理數劃文字(double 判斷數);

// The entry of a judged number from 1 to 81 (a grid caption read by roundedDecimalValue, caption_numbers.h);
// nothing for any other number.
std::optional<理數列> 理數查詢(double 判斷數);

// The text an entry shows: its lines joined by CR LF, followed (after one more CR LF) by its women's lines when
// 婦女 is set and the entry has any.
QString 理數說明文字(const 理數列& 列, bool 婦女);

// The lines of every entry, its women's lines after its text, for the check of the table's shape.
TextTable 理數判斷文字表();

}  // namespace tk
