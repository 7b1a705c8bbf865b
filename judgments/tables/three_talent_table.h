#pragma once
// 三才判斷表: the three-talent judgment of the elements of 天格, 人格 and 地格, 125 rows, one for every triple of
// the five elements, held and compared in the order 木火土金水 with 天 varying slowest and 地 fastest.
#include <QString>
#include <QStringView>
#include <optional>
#include <span>

#include "judgments/tables/verdicts.h"
#include "tables/text_table.h"

namespace tk {

struct 三才列 {
  QStringView 鍵;  // 天, 人, 地 element, such as 木火土
  吉凶等級 等級;
  QStringView 行1;
  QStringView 行2;  // empty in the rows of one line
};

// The 125 rows in their order.
std::span<const 三才列> 三才判斷表();

// The row whose key equals 三才組合 exactly, the first in row order; nothing for a key of the table's (a grid whose
// element is still empty makes a key of fewer than three characters, which matches nothing).
std::optional<三才列> 三才查詢(const QString& 三才組合);

// The text a row shows: line 1, or line 1, CR LF and line 2.
QString 三才解說文字(const 三才列& 列);

// The caption of 三才解說 until the first match.
QString 三才解說初始文字();

// The lines of every row, for the check of the table's shape.
TextTable 三才判斷文字表();

}  // namespace tk
