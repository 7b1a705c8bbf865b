#pragma once
// 指甲類型表: the eight nail shapes of the nail tab, one row per drawn fingertip from the left (long, standard,
// round, short, shell-shaped, egg-shaped, long and narrow, flat and square), each a title line and a summary that
// 指甲性格 shows under the drawing.
#include <QString>
#include <QStringView>
#include <span>

#include "tables/text_table.h"

namespace tk {

struct 指甲類型 {
  QStringView 標題;  // in corner brackets
  QStringView 概要;
};

// The eight rows, indexed like the hotspots 指甲選擇.
std::span<const 指甲類型> 指甲類型表();

// What 指甲性格 shows: the title line, CR LF, the summary line.
QString 指甲性格文字(const 指甲類型& 類型);

// Every row's two lines, for the check of the table's shape.
TextTable 指甲類型文字表();

}  // namespace tk
