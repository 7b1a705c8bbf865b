/*
 * Looks up a judged number's entry by position and turns its fixed line slots into text, one
 * linesOf serving both the shown explanation and the shape-check table.
 */
#include "judgments/tables/numerology_table.h"

namespace tk {

namespace {

QStringList linesOf(const 理數列& 列, bool 婦女) {
  QStringList lines;
  for (const QStringView line : 列.行) {
    if (!line.isEmpty()) lines << line.toString();
  }
  if (婦女) {
    for (const QStringView line : 列.婦女附註) {
      if (!line.isEmpty()) lines << line.toString();
    }
  }
  return lines;
}

}  // namespace

QString 理數劃文字(double 判斷數) { return QString::number(判斷數, 'f', 0); }

std::optional<理數列> 理數查詢(double 判斷數) {
  // The negated test also turns away NaN, which fails both comparisons; 81 reads index 80.
  if (!(判斷數 >= 1 && 判斷數 <= 81)) return std::nullopt;
  return 理數判斷表()[static_cast<size_t>(判斷數) - 1];
}

QString 理數說明文字(const 理數列& 列, bool 婦女) { return linesOf(列, 婦女).join(QStringLiteral("\r\n")); }

TextTable 理數判斷文字表() {
  TextTable table{QStringLiteral("理數判斷表"), {}};
  for (const 理數列& 列 : 理數判斷表()) table.entries << linesOf(列, true);
  return table;
}

}  // namespace tk
