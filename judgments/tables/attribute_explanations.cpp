/*
 * Turns an explanation of one or two lines into a caption or a list of lines.
 */
#include "judgments/tables/attribute_explanations.h"

namespace tk {

QString 屬性解說文字(const 屬性解說列& 列) {
  QString text = 列.行1.toString();
  if (!列.行2.isEmpty()) text += QStringLiteral("\r\n") + 列.行2.toString();
  return text;
}

TextTable 屬性解說文字表() {
  TextTable table{QStringLiteral("屬性解說表"), {}};
  for (const 屬性解說列& 列 : 屬性解說表()) {
    QStringList lines{列.行1.toString()};
    // A one-line explanation gives an entry of one line, not two.
    if (!列.行2.isEmpty()) lines << 列.行2.toString();
    table.entries << lines;
  }
  return table;
}

}  // namespace tk
