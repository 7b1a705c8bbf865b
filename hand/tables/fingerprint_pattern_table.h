#pragma once
// 指紋類型表: the eleven fingerprint patterns of the pattern view, indexed like their pictures 指紋選項(0..10), each
// a title line such as "【環狀紋】" and two to eight lines describing the pattern and the people who bear it.
#include <QString>

#include "tables/text_table.h"

namespace tk {

inline constexpr int k指紋類型數 = 11;

// The caption of a pattern: its title and lines joined by CR LF, without one after the last; the empty text for an
// index outside 0 … 10.
QString 指紋類型解說(int 索引);

// The lines of every row, for the check of the table's shape.
TextTable 指紋類型文字表();

}  // namespace tk
