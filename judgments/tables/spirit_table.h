#pragma once
// 靈動屬性表: the 27 fortune attributes of the spirit-of-numbers chart, from 首領 to 自殺, each with the grid numbers
// that count for it. A grid counts for an attribute when its number is one of the attribute's numbers; the chart
// shows for each attribute how many of the five grids count for it, 0 to 5.
#include <QList>
#include <QString>
#include <QStringView>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "tables/text_table.h"

namespace tk {

inline constexpr int k靈動屬性數 = 27;

// The numbers of an attribute as a set of bits, bit n for the grid number n. No attribute holds a number above 62,
// so 64 bits hold every list; a number beyond them does not compile.
consteval std::uint64_t 數列(std::initializer_list<int> numbers) {
  std::uint64_t bits = 0;
  for (const int n : numbers) {
    if (n < 1 || n > 63) throw "a grid number of an attribute lies between 1 and 63";
    bits |= std::uint64_t{1} << n;
  }
  return bits;
}

struct 靈動屬性 {
  QStringView 名稱;  // two characters
  std::uint64_t 數;  // bit n set for each grid number n of the attribute
};

// The 27 attributes in their order, index k = 0 … 26 (named by the label 屬性(k + 1)).
std::span<const 靈動屬性> 靈動屬性表();

// Whether a grid number is one of the attribute's numbers, by exact equality: a number with a fraction, 0 or a
// negative number counts for none.
bool 屬於(const 靈動屬性& 屬性, double 格數);

// The attribute's numbers in ascending order.
QList<int> 數列之數(const 靈動屬性& 屬性);

// For each attribute, how many of the five grids (天格, 人格, 地格, 總格, 外格) count for it; a grid adds at most one
// to an attribute.
using 靈動計數表 = std::array<std::uint8_t, k靈動屬性數>;
靈動計數表 計算靈動(const std::array<double, 5>& 五格);

// The caption of an attribute's name label: its first character above its second (joined by CR LF).
QString 屬性標名(const 靈動屬性& 屬性);

// The names, for the check of the table's shape.
TextTable 靈動屬性文字表();

}  // namespace tk
