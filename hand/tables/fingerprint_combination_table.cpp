/*
 * Builds the five-finger key and finds its reading by a linear search, so the first of two equal
 * keys wins.
 */
#include "hand/tables/fingerprint_combination_table.h"

namespace tk {

namespace {

int 數值(QStringView 狀態) {
  bool ok = false;
  const int value = 狀態.trimmed().toInt(&ok);
  return ok ? value : 0;
}

}  // namespace

QString 指紋組合鍵(QStringView 拇指, QStringView 食指, QStringView 中指, QStringView 無名指, QStringView 小指) {
  QString 鍵;
  // The states 1, empty, 0, 1 and x give 10010; a state of 12 adds two digits, so the key grows to
  // six.
  for (const QStringView 狀態 : {拇指, 食指, 中指, 無名指, 小指}) 鍵 += QString::number(數值(狀態));
  return 鍵;
}

std::optional<指紋組合解說> 指紋組合查詢(QStringView 指紋組合, std::span<const 指紋組合解說> 表) {
  for (const 指紋組合解說& 解說 : 表) {
    if (解說.鍵 == 指紋組合) return 解說;
  }
  return std::nullopt;
}

TextTable 指紋組合解說文字表() {
  TextTable table{QStringLiteral("指紋組合解說表"), {}};
  for (const 指紋組合解說& 解說 : 指紋組合解說表()) {
    QStringList lines;
    for (const QStringView text : {解說.詩曰, 解說.性格, 解說.婚姻, 解說.運勢, 解說.健康, 解說.職業}) {
      lines << text.toString().split(QStringLiteral("\r\n"));
    }
    table.entries << lines;
  }
  return table;
}

}  // namespace tk
