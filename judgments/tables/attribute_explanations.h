#pragma once
// 屬性解說表: the explanation of each attribute of the spirit-of-numbers chart, shown while the pointer is on the
// attribute's name label 屬性(i), i = 1 … 27. The explanation depends on the label alone, never on the name judged.
#include <QString>
#include <QStringView>
#include <span>

#include "tables/text_table.h"

namespace tk {

struct 屬性解說列 {
  QStringView 屬性;  // the attribute's name, as 靈動屬性表 gives it for the label
  QStringView 行1;
  QStringView 行2;  // empty in the rows of one line
};

// The 27 rows; row i − 1 belongs to the label 屬性(i).
std::span<const 屬性解說列> 屬性解說表();

// The text a row shows: line 1, or line 1, CR LF and line 2.
QString 屬性解說文字(const 屬性解說列& 列);

// The lines of every row, for the check of the table's shape.
TextTable 屬性解說文字表();

}  // namespace tk
