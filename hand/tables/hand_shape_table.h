#pragma once
// 手形解說表: the six hand shapes of the hand-shape tab, one entry per drawn hand from the left (square, knotty,
// pointed, conic, spatulate, primitive). Each has a type title and a one-line summary for 手形性格 under the drawing,
// and a detail text for 手相解說 on the explanation panel: a title line, the description, an empty line (not in
// entry 3) and the occupations that suit the shape.
#include <QString>
#include <QStringView>
#include <span>

#include "tables/text_table.h"

namespace tk {

struct 手形條目 {
  QStringView 類型;  // the type title, in corner brackets
  QStringView 概要;
  std::span<const QStringView> 解說;  // the detail lines, the empty one included
};

// The six entries, indexed like the hotspots 手形選擇.
std::span<const 手形條目> 手形解說表();

// What 手形性格 shows: the type title, CR LF, the summary.
QString 手形性格文字(const 手形條目& 條目);
// What 手相解說 shows: the detail lines joined by CR LF, with none after the last.
QString 手形解說文字(const 手形條目& 條目);

// Every entry's title, summary and detail lines, for the check of the table's shape.
TextTable 手形解說文字表();

}  // namespace tk
