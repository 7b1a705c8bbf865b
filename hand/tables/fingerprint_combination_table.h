#pragma once
// 指紋組合解說表: the reading of a hand's fingerprint combination, one entry for each of the 32 combinations of the
// five fingers. An entry's key is the 指紋組合, the five finger states thumb first (0 渦紋, 1 流線紋); its six texts
// fill the rows 詩曰, 性格, 婚姻, 運勢, 健康 and 職業 of the reading panel. A text of several lines holds them
// joined by CR LF, without one after the last line.
#include <QString>
#include <QStringView>
#include <optional>
#include <span>

#include "tables/text_table.h"

namespace tk {

struct 指紋組合解說 {
  QStringView 鍵;
  QStringView 詩曰;  // four verses of seven characters
  QStringView 性格;  // two or three lines
  QStringView 婚姻;  // one or two lines
  QStringView 運勢;  // one or two lines
  QStringView 健康;
  QStringView 職業;
};

// The entries in their order.
std::span<const 指紋組合解說> 指紋組合解說表();

// The 指紋組合 of five finger states as the fingers' Tags hold them, thumb first: each state is read as a number
// (a text that is no number reads 0) and written as its digits.
QString 指紋組合鍵(QStringView 拇指, QStringView 食指, QStringView 中指, QStringView 無名指, QStringView 小指);

// The first entry of the table whose key is 指紋組合, or nothing (a state other than 0 or 1 matches no entry).
std::optional<指紋組合解說> 指紋組合查詢(QStringView 指紋組合, std::span<const 指紋組合解說> 表 = 指紋組合解說表());

// The lines of every entry, its six texts in row order, for the check of the table's shape.
TextTable 指紋組合解說文字表();

}  // namespace tk
