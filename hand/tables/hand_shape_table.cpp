/*
 * Joins the parts of a hand shape's entry into display texts, and lists the same parts unjoined.
 */
#include "hand/tables/hand_shape_table.h"

#include <QStringList>

namespace tk {

QString 手形性格文字(const 手形條目& 條目) {
  return 條目.類型.toString() + QStringLiteral("\r\n") + 條目.概要.toString();
}

QString 手形解說文字(const 手形條目& 條目) {
  QStringList lines;
  // An empty detail line stays in the list, so the join leaves a blank line there.
  for (const QStringView line : 條目.解說) lines << line.toString();
  return lines.join(QStringLiteral("\r\n"));
}

TextTable 手形解說文字表() {
  TextTable table{QStringLiteral("手形解說表"), {}};
  for (const 手形條目& 條目 : 手形解說表()) {
    QStringList lines{條目.類型.toString(), 條目.概要.toString()};
    for (const QStringView line : 條目.解說) lines << line.toString();
    table.entries << lines;
  }
  return table;
}

}  // namespace tk
