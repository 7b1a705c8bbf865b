/*
 * Chooses personality pictures by number and gathers the words drawn on them. The lookups return
 * bare picture indexes, while the words are found by picture name, so a caller has to build the
 * name in between. For a woman the replacement table acts on the index that the lookup has already
 * chosen.
 */
#include "judgments/tables/personality_table.h"

#include <algorithm>
#include <initializer_list>

#include "names/tables/caption_numbers.h"

namespace tk {

namespace {

bool among(double value, std::initializer_list<int> values) {
  return std::any_of(values.begin(), values.end(), [value](int v) { return value == v; });
}

// The middle number must stay equal to what 女性格查詢 returns for the first: 29 gives 4 there and
// becomes 5 here. Pictures 5, 12 and 13 are returned by no row of that lookup.
constexpr 天水替換列 k天水替換表[] = {{29, 4, 5}, {27, 10, 12}, {28, 11, 13}};

}  // namespace

std::optional<int> 性格尾數查詢(const QString& 人格) {
  const std::optional<int> digit = lastCharacterDigit(人格);
  if (!digit) return std::nullopt;
  return *digit == 0 ? 10 : *digit;
}

std::optional<int> 男性格查詢(double v) {
  // Thirteen disjoint lists, in the order of their pictures.
  if (among(v, {1, 11, 21, 31, 41})) return 1;
  if (among(v, {2, 12, 22, 32, 42})) return 2;
  if (among(v, {3, 13, 23})) return 3;
  if (among(v, {33})) return 4;
  if (among(v, {4, 14, 24, 34, 44})) return 5;
  if (among(v, {5, 15, 25, 35, 45})) return 6;
  if (among(v, {6, 16})) return 7;
  if (among(v, {26, 36, 46})) return 8;
  if (among(v, {7, 8, 17, 18})) return 9;
  if (among(v, {27})) return 10;
  if (among(v, {28})) return 11;
  if (among(v, {9, 10, 19, 20, 30, 40})) return 12;
  if (among(v, {29, 39})) return 13;
  return std::nullopt;
}

std::optional<int> 女性格查詢(double v, bool 天水) {
  // Ten rows in this order; the first that holds decides.
  if (among(v, {1, 3, 5, 6, 11, 13, 15, 16, 24, 31, 32, 35})) return 1;
  if (among(v, {2, 12, 14, 22, 26, 36})) return 2;
  // No later row holds these four values, so 17 gives 3 with 天水 and nothing without it.
  if (天水 && among(v, {7, 8, 17, 18})) return 3;
  if (among(v, {29})) return 4;
  if (among(v, {20})) return 6;
  if (among(v, {4, 9, 10, 19})) return 7;
  if (among(v, {21})) return 8;
  if (among(v, {23, 39})) return 9;
  if (among(v, {27})) return 10;
  if (among(v, {28})) return 11;
  return std::nullopt;
}

std::span<const 天水替換列> 天水替換表() { return k天水替換表; }

QStringList 性格圖行(QStringView 名) {
  QStringList lines;
  for (const 性格圖文& 圖 : 性格圖文字()) {
    // The scan runs on after a match, so entries sharing a name would have their lines joined.
    if (圖.名 != 名) continue;
    for (const QStringView line : 圖.行) {
      if (!line.isEmpty()) lines << line.toString();
    }
  }
  return lines;
}

TextTable 性格圖文字表() {
  TextTable table{QStringLiteral("性格圖文字"), {}};
  for (const 性格圖文& 圖 : 性格圖文字()) table.entries << 性格圖行(圖.名);
  return table;
}

}  // namespace tk
