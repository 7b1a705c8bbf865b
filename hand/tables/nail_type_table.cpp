/*
 * Joins a nail type's title and summary for display, and lists each row as two separate lines.
 */
#include "hand/tables/nail_type_table.h"

namespace tk {

QString 指甲性格文字(const 指甲類型& 類型) {
  return 類型.標題.toString() + QStringLiteral("\r\n") + 類型.概要.toString();
}

TextTable 指甲類型文字表() {
  TextTable table{QStringLiteral("指甲類型表"), {}};
  for (const 指甲類型& 類型 : 指甲類型表()) table.entries << QStringList{類型.標題.toString(), 類型.概要.toString()};
  return table;
}

}  // namespace tk
