#include "judgments/tables/three_talent_table.h"

namespace tk {

QString 三才解說文字(const 三才列& 列) {
  QString text = 列.行1.toString();
  if (!列.行2.isEmpty()) text += QStringLiteral("\r\n") + 列.行2.toString();
  return text;
}

std::optional<三才列> 三才查詢(const QString& 三才組合) {
  for (const 三才列& 列 : 三才判斷表()) {
    if (列.鍵 == 三才組合) return 列;
  }
  return std::nullopt;
}

QString 三才解說初始文字() {
  // Close to the row 木木水, but not the same: the panel shows this until its first judgment.
  return QStringLiteral(
      "可一時成功順調發展、若不知節制而放蕩、恐遭失敗、致憂悶、病弱\r\n"
      "易患腎、耳、骨等疾。但、總格、外格有(火)制者、即能順調健康。");
}

TextTable 三才判斷文字表() {
  TextTable table{QStringLiteral("三才判斷表"), {}};
  for (const 三才列& 列 : 三才判斷表()) {
    QStringList lines{列.行1.toString()};
    if (!列.行2.isEmpty()) lines << 列.行2.toString();
    table.entries << lines;
  }
  return table;
}

}  // namespace tk
