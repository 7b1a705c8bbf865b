#pragma once
// How the loading blocks hold their constant rows: as runs of consecutive rows that share one stroke count and one
// element, which the blocks copy into the table cell by cell. Used only inside the dictionary folder.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "dictionary/character_table.h"

namespace tk {

// The five elements in their fixed order, and None for the placeholder row, which has no element.
enum class Element : std::uint8_t { Wood, Fire, Earth, Metal, Water, None };

struct BuiltInRun {
  int firstRow;
  std::uint8_t strokes;
  Element element;
  std::u16string_view characters;  // one UTF-16 code unit, one whole character, per row
};

// The one built-in row that no block writes; its cells stay empty.
inline constexpr int kUnwrittenRow = 12724;

// Whether the runs fill rows first to last in order, without gap or overlap, leaving out only skippedRow, every row
// with one whole character and a stroke count of 1 to 30. The blocks check their data with it when they are compiled.
template <std::size_t N>
constexpr bool coversRows(const BuiltInRun (&runs)[N], int first, int last, int skippedRow = -1) {
  int next = first;
  for (const BuiltInRun& run : runs) {
    if (next == skippedRow) ++next;
    if (run.firstRow != next || run.characters.empty() || run.strokes < 1 || run.strokes > 30) return false;
    for (char16_t unit : run.characters) {
      if (unit >= 0xD800 && unit <= 0xDFFF) return false;
    }
    next += static_cast<int>(run.characters.size());
    if (skippedRow >= run.firstRow && skippedRow < next) return false;
  }
  return next == last + 1;
}

// Writes the three cells of every row of the runs, in ascending order; touches nothing else.
void writeRuns(CharacterTable& table, std::span<const BuiltInRun> runs);

}  // namespace tk
