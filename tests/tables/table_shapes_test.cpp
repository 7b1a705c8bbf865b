// The shape of every text table of the program: how many entries, how many lines each, how long a line may be,
// that every character has its code in code page 950 (so no simplified character slips in), and that no two
// entries (or, where the table says so, no two lines) are alike. A new table adds a row here.
#include <gtest/gtest.h>

#include <QSet>
#include <functional>

#include "hand/tables/fingerprint_combination_table.h"
#include "hand/tables/fingerprint_pattern_table.h"
#include "hand/tables/hand_shape_table.h"
#include "hand/tables/nail_text.h"
#include "hand/tables/nail_type_table.h"
#include "judgments/tables/attribute_explanations.h"
#include "judgments/tables/numerology_table.h"
#include "judgments/tables/personality_table.h"
#include "judgments/tables/spirit_table.h"
#include "judgments/tables/three_talent_table.h"
#include "platform/codepage950.h"

namespace {

struct TableShape {
  std::function<tk::TextTable()> table;
  int entries;
  int minLines, maxLines;    // per entry
  int minLength, maxLength;  // characters of a line
  bool linesDistinct;        // no line stands twice in the whole table
  // Characters beyond code page 950 that the table holds on purpose: words drawn in pictures, never text of a
  // control.
  QString beyondCodePage = {};
};

const TableShape kShapes[] = {
    {tk::三才判斷文字表, 125, 1, 2, 7, 31, true},
    {tk::指甲解說文字表, 1, 58, 58, 0, 42, false},
    {tk::靈動屬性文字表, 27, 1, 1, 2, 2, true},
    {tk::屬性解說文字表, 27, 1, 2, 13, 51, true},
    // Title, summary and 8 to 10 detail lines, one of them empty in all but one entry.
    {tk::手形解說文字表, 6, 10, 12, 0, 37, false},
    {tk::指甲類型文字表, 8, 2, 2, 5, 29, true},
    {tk::理數判斷文字表, 81, 1, 5, 7, 33, true},
    {tk::性格圖文字表, 36, 1, 3, 7, 31, false, QStringLiteral("爲着")},
    // 01000 and 01100 share some lines, and so do the two kinds of 蹄狀紋 and of 弓狀紋 their titles.
    {tk::指紋組合解說文字表, 32, 7, 10, 8, 56, false},
    {tk::指紋類型文字表, 11, 3, 9, 5, 41, false},
};

TEST(TableShapes, EveryTableHasItsShape) {
  for (const TableShape& shape : kShapes) {
    const tk::TextTable table = shape.table();
    SCOPED_TRACE(table.name.toStdString());
    EXPECT_EQ(table.entries.size(), shape.entries);
    QSet<QString> entries;
    QSet<QString> lines;
    for (const QStringList& entry : table.entries) {
      const QString joined = entry.join(QStringLiteral("\r\n"));
      SCOPED_TRACE(joined.toStdString());
      EXPECT_GE(entry.size(), shape.minLines);
      EXPECT_LE(entry.size(), shape.maxLines);
      EXPECT_FALSE(entries.contains(joined)) << "entry twice";
      entries << joined;
      for (const QString& line : entry) {
        const auto length = line.toUcs4().size();
        EXPECT_GE(length, shape.minLength) << line.toStdString();
        EXPECT_LE(length, shape.maxLength) << line.toStdString();
        for (const char32_t c : line.toUcs4()) {
          if (shape.beyondCodePage.contains(QChar(c))) continue;
          EXPECT_TRUE(tk::cp950::representable(c)) << line.toStdString();
        }
        if (shape.linesDistinct) {
          EXPECT_FALSE(lines.contains(line)) << "line twice: " << line.toStdString();
          lines << line;
        }
      }
    }
  }
}

}  // namespace
