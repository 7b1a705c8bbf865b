// The built-in rows as the 23 loading blocks leave them, checked against the figures the table is known by (rows
// per block, element and stroke count, the order of the rows, the special rows and named characters), not against
// a second copy of the data.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dictionary/character_table.h"
#include "platform/codepage950.h"

using namespace Qt::Literals::StringLiterals;

namespace tk {
namespace {

constexpr int kUnwrittenRow = 12724;
constexpr int kPlaceholderRow = 12799;
constexpr int kLastBodyRow = 12720;
const std::array<QString, 5> kElements = {u"木"_s, u"火"_s, u"土"_s, u"金"_s, u"水"_s};

int elementIndex(const QString& element) {
  for (int i = 0; i < 5; ++i) {
    if (kElements[static_cast<size_t>(i)] == element) return i;
  }
  return -1;
}

struct BlockFigures {
  const char* name;
  void (*load)(CharacterTable&);
  int firstRow;
  int lastRow;
  int rowsWritten;
  int minStrokes;
  int maxStrokes;
};

const BlockFigures kBlocks[] = {
    {"A", 載入字庫A, 0, 599, 600, 1, 7},         {"B", 載入字庫B, 600, 1199, 600, 7, 8},
    {"C", 載入字庫C, 1200, 1799, 600, 8, 9},     {"D", 載入字庫D, 1800, 2399, 600, 9, 10},
    {"E", 載入字庫E, 2400, 2999, 600, 10, 10},   {"F", 載入字庫F, 3000, 3599, 600, 10, 11},
    {"G", 載入字庫G, 3600, 4199, 600, 9, 11},    {"H", 載入字庫H, 4200, 4799, 600, 11, 12},
    {"I", 載入字庫I, 4800, 4859, 60, 12, 12},    {"J", 載入字庫J, 4860, 5399, 540, 12, 13},
    {"K", 載入字庫K, 5400, 5999, 600, 13, 13},   {"L", 載入字庫L, 6000, 6599, 600, 13, 14},
    {"M", 載入字庫M, 6600, 7199, 600, 14, 14},   {"N", 載入字庫N, 7200, 7799, 600, 14, 15},
    {"O", 載入字庫O, 7800, 8399, 600, 15, 15},   {"P", 載入字庫P, 8400, 8999, 600, 15, 16},
    {"Q", 載入字庫Q, 9000, 9599, 600, 16, 17},   {"R", 載入字庫R, 9600, 10199, 600, 17, 17},
    {"S", 載入字庫S, 10200, 10799, 600, 17, 18}, {"T", 載入字庫T, 10800, 11399, 600, 18, 20},
    {"U", 載入字庫U, 11400, 11999, 600, 20, 21}, {"V", 載入字庫V, 12000, 12599, 600, 21, 25},
    {"W", 載入字庫W, 12600, 12799, 199, 1, 30},
};

bool isEmptyRow(const CharacterRow& row) {
  return row.文字.isEmpty() && row.筆劃數.isEmpty() && row.五行屬性.isEmpty();
}

// One table loaded without a record file, shared by the tests that only read it.
class LoadedTable : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    table_ = new CharacterTable;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    載入全部字庫(*table_, folder.path());
  }
  static void TearDownTestSuite() {
    delete table_;
    table_ = nullptr;
  }
  static const CharacterTable& table() { return *table_; }

  // Rows of the range per element, in the order 木 火 土 金 水.
  static std::array<int, 5> elementCounts(int first, int last, const QString& strokes = QString()) {
    std::array<int, 5> counts{};
    for (int r = first; r <= last; ++r) {
      const CharacterRow& row = table().row(r);
      if (!strokes.isNull() && row.筆劃數 != strokes) continue;
      const int e = elementIndex(row.五行屬性);
      if (e >= 0) ++counts[static_cast<size_t>(e)];
    }
    return counts;
  }

 private:
  static inline CharacterTable* table_ = nullptr;
};

TEST(LoadingBlocks, EachBlockWritesExactlyItsOwnRowsAndOnlyTheLastSetsTheCount) {
  for (const BlockFigures& block : kBlocks) {
    SCOPED_TRACE(block.name);
    auto table = std::make_unique<CharacterTable>();
    block.load(*table);
    const bool last = block.lastRow == kPlaceholderRow;
    EXPECT_EQ(table->字庫總數(), last ? CharacterTable::kBuiltInRows : 0);
    EXPECT_EQ(table->isLoaded(), last);
    for (int r = 0; r < CharacterTable::kRows; ++r) {
      const CharacterRow& row = table->row(r);
      const bool own = r >= block.firstRow && r <= block.lastRow && r != kUnwrittenRow;
      if (!own) {
        ASSERT_TRUE(isEmptyRow(row)) << "row " << r;
        continue;
      }
      ASSERT_EQ(row.文字.size(), 1) << "row " << r;
      const int strokes = row.筆劃數.toInt();
      ASSERT_EQ(QString::number(strokes), row.筆劃數) << "row " << r;
      ASSERT_GE(strokes, block.minStrokes) << "row " << r;
      ASSERT_LE(strokes, block.maxStrokes) << "row " << r;
      if (r != kPlaceholderRow) {
        ASSERT_GE(elementIndex(row.五行屬性), 0) << "row " << r;
      }
    }
    int written = 0, minStrokes = 99, maxStrokes = 0;
    for (int r = 0; r < CharacterTable::kRows; ++r) {
      if (table->row(r).文字.isEmpty()) continue;
      ++written;
      minStrokes = std::min(minStrokes, table->row(r).筆劃數.toInt());
      maxStrokes = std::max(maxStrokes, table->row(r).筆劃數.toInt());
    }
    EXPECT_EQ(minStrokes, block.minStrokes);
    EXPECT_EQ(maxStrokes, block.maxStrokes);
    EXPECT_EQ(written, block.rowsWritten);
  }
}

TEST(LoadingBlocks, CountStaysZeroUntilTheLastBlockAndTheMarkerIsEmptyUntilThen) {
  auto table = std::make_unique<CharacterTable>();
  EXPECT_EQ(table->字庫總數(), 0);
  EXPECT_FALSE(table->isLoaded());
  for (const BlockFigures& block : kBlocks) {
    if (block.lastRow == kPlaceholderRow) break;
    block.load(*table);
  }
  EXPECT_EQ(table->字庫總數(), 0);
  EXPECT_FALSE(table->isLoaded());
  EXPECT_EQ(table->lookup(u"一"_s), std::nullopt);  // filled, but not yet reached by the lookup
  載入字庫W(*table);
  EXPECT_EQ(table->字庫總數(), CharacterTable::kBuiltInRows);
  EXPECT_EQ(table->row(CharacterTable::kMarkerRow).文字, QString(QChar(0x8A61)));  // 詡
  EXPECT_EQ(table->lookup(u"一"_s), 1);
  // The last block puts the count back to 12800 even when user rows had raised it.
  ASSERT_TRUE(table->append(u"甲"_s, u"5"_s, u"木"_s));
  載入字庫W(*table);
  EXPECT_EQ(table->字庫總數(), CharacterTable::kBuiltInRows);
}

TEST(LoadingBlocks, ASecondLoadLeavesEveryCellAsTheFirst) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  auto first = std::make_unique<CharacterTable>();
  載入全部字庫(*first, folder.path());
  auto twice = std::make_unique<CharacterTable>();
  載入全部字庫(*twice, folder.path());
  載入全部字庫(*twice, folder.path());
  EXPECT_EQ(twice->字庫總數(), first->字庫總數());
  for (int r = 0; r < CharacterTable::kRows; ++r) {
    ASSERT_EQ(twice->row(r).文字, first->row(r).文字) << "row " << r;
    ASSERT_EQ(twice->row(r).筆劃數, first->row(r).筆劃數) << "row " << r;
    ASSERT_EQ(twice->row(r).五行屬性, first->row(r).五行屬性) << "row " << r;
  }
}

TEST_F(LoadedTable, RowsPerElementOfBlocksAToK) {
  const std::map<std::string, std::array<int, 5>> expected = {
      {"A", {63, 160, 105, 163, 109}}, {"B", {51, 279, 98, 103, 69}}, {"C", {59, 197, 44, 146, 154}},
      {"D", {69, 47, 127, 174, 183}},  {"E", {0, 243, 127, 230, 0}},  {"F", {70, 300, 0, 44, 186}},
      {"G", {0, 41, 152, 271, 136}},   {"H", {92, 330, 98, 0, 80}},   {"I", {0, 0, 59, 1, 0}},
      {"J", {28, 0, 0, 307, 205}},     {"K", {61, 328, 177, 34, 0}},
  };
  for (const BlockFigures& block : kBlocks) {
    const auto it = expected.find(block.name);
    if (it == expected.end()) continue;
    EXPECT_EQ(elementCounts(block.firstRow, block.lastRow), it->second) << block.name;
  }
  EXPECT_EQ(elementCounts(0, 5999), (std::array<int, 5>{493, 1925, 987, 1473, 1122}));
  // Blocks T and U, whose element figures are known too.
  EXPECT_EQ(elementCounts(10800, 11399), (std::array<int, 5>{50, 201, 73, 141, 135}));
  EXPECT_EQ(elementCounts(11400, 11999), (std::array<int, 5>{11, 207, 91, 193, 98}));
}

TEST_F(LoadedTable, RowsPerStrokeCountAndElement) {
  // Rows 0 to 5999: rows per stroke count 1 to 13.
  const int rowsPerStrokeAToK[] = {2, 19, 51, 113, 149, 237, 363, 610, 772, 915, 1049, 1092, 628};
  for (int s = 1; s <= 13; ++s) {
    int n = 0;
    for (int r = 0; r < 6000; ++r) n += table().row(r).筆劃數 == QString::number(s);
    EXPECT_EQ(n, rowsPerStrokeAToK[s - 1]) << s << " strokes";
  }
  // Rows 6000 to 12720, by stroke count 13 to 30 and element.
  const std::array<int, 5> body[] = {
      {0, 0, 0, 279, 207},      {80, 325, 155, 292, 196}, {62, 324, 137, 297, 224}, {46, 289, 128, 276, 169},
      {43, 266, 112, 229, 138}, {31, 181, 73, 171, 117},  {37, 188, 73, 141, 88},   {13, 123, 46, 109, 72},
      {11, 97, 45, 84, 54},     {8, 101, 29, 57, 29},     {5, 63, 30, 46, 24},      {5, 47, 17, 46, 0},
      {4, 46, 7, 17, 15},       {1, 18, 4, 9, 3},         {0, 19, 3, 11, 1},        {2, 7, 3, 3, 1},
      {2, 1, 1, 2, 1},          {0, 4, 0, 0, 1},
  };
  int total = 0;
  for (int s = 13; s <= 30; ++s) {
    const auto counts = elementCounts(6000, kLastBodyRow, QString::number(s));
    EXPECT_EQ(counts, body[s - 13]) << s << " strokes";
    for (int n : counts) total += n;
  }
  EXPECT_EQ(total, 6721);
  EXPECT_EQ(elementCounts(6000, kLastBodyRow), (std::array<int, 5>{350, 2099, 863, 2069, 1340}));
  // Block T by stroke count.
  EXPECT_EQ(elementCounts(10800, 11399, u"18"_s)[4], 47);
  int t19 = 0, t20 = 0;
  for (int n : elementCounts(10800, 11399, u"19"_s)) t19 += n;
  for (int n : elementCounts(10800, 11399, u"20"_s)) t20 += n;
  EXPECT_EQ(t19, 527);
  EXPECT_EQ(t20, 26);
}

TEST_F(LoadedTable, StrokesAscendAndElementsFollowTheirOrderButForFourRows) {
  // 卉 (310), 采 (865), 胤 (3763) and 嚨 (11388) stand among the rows of another stroke count.
  const std::set<int> exceptions = {310, 865, 3763, 11388};
  std::vector<int> falls;
  std::pair<int, int> previous{0, 0};
  for (int r = 0; r <= kLastBodyRow; ++r) {
    const CharacterRow& row = table().row(r);
    const int strokes = row.筆劃數.toInt();
    if (r > 0 && strokes < table().row(r - 1).筆劃數.toInt()) falls.push_back(r);
    if (exceptions.count(r)) continue;
    const std::pair<int, int> key{strokes, elementIndex(row.五行屬性)};
    ASSERT_GE(key, previous) << "row " << r;
    previous = key;
  }
  EXPECT_EQ(falls, (std::vector<int>{311, 866, 3763, 11388}));
}

TEST_F(LoadedTable, EveryBuiltInCharacterFindsItsOwnRow) {
  for (int r = 0; r < CharacterTable::kBuiltInRows; ++r) {
    if (r == kUnwrittenRow) continue;
    const QString& text = table().row(r).文字;
    // 詣 stands twice with the same cells; the lookup finds the first.
    ASSERT_EQ(table().lookup(text), r == 12733 ? 12727 : r) << "row " << r;
  }
}

TEST_F(LoadedTable, EveryCharacterIsOneUnifiedIdeographOfCodePage950) {
  for (int r = 0; r < kPlaceholderRow; ++r) {
    if (r == kUnwrittenRow) continue;
    const QString& text = table().row(r).文字;
    ASSERT_EQ(text.size(), 1) << "row " << r;
    const char16_t unit = text[0].unicode();
    if (r == 44 || r == 5865) {
      EXPECT_EQ(unit, r == 44 ? 0xFA0C : 0xFA0D);
    } else {
      ASSERT_TRUE(unit >= 0x4E00 && unit <= 0x9FFF) << "row " << r;
    }
    ASSERT_TRUE(cp950::representable(unit)) << "row " << r;
  }
}

TEST_F(LoadedTable, SpecialRows) {
  EXPECT_TRUE(isEmptyRow(table().row(kUnwrittenRow)));
  const CharacterRow& placeholder = table().row(kPlaceholderRow);
  EXPECT_EQ(placeholder.文字, u"1"_s);
  EXPECT_EQ(placeholder.筆劃數, u"1"_s);
  EXPECT_TRUE(placeholder.五行屬性.isEmpty());
  EXPECT_EQ(table().lookup(u"1"_s), kPlaceholderRow);
  EXPECT_TRUE(table().isLoaded());
  EXPECT_EQ(table().字庫總數(), CharacterTable::kBuiltInRows);
  EXPECT_TRUE(isEmptyRow(table().row(CharacterTable::kBuiltInRows)));
  // 詣 in two rows with the same cells.
  const QString twice(QChar(0x8A63));
  EXPECT_EQ(table().row(12727).文字, twice);
  EXPECT_EQ(table().row(12733).文字, twice);
  EXPECT_EQ(table().row(12733).筆劃數, table().row(12727).筆劃數);
  EXPECT_EQ(table().row(12733).五行屬性, table().row(12727).五行屬性);
}

TEST_F(LoadedTable, NamedCharactersYieldTheirRowsStrokesAndElements) {
  struct Named {
    char16_t character;
    int row;
    const char16_t* strokes;
    const char16_t* element;
  };
  const Named named[] = {
      {0x4E59, 0, u"1", u"土"},       // 乙, first row
      {0x4E00, 1, u"1", u"土"},       // 一
      {0xFA0C, 44, u"3", u"土"},      // the compatibility ideograph beside 兀
      {0x5140, 45, u"3", u"土"},      // 兀
      {0x5FC3, 151, u"4", u"金"},     // 心
      {0x5349, 310, u"6", u"水"},     // 卉
      {0x4F62, 599, u"7", u"火"},     // 佢, last row of A
      {0x4E03, 763, u"7", u"金"},     // 七
      {0x91C7, 865, u"8", u"金"},     // 采
      {0x91C6, 934, u"7", u"水"},     // 釆
      {0x875D, 1882, u"9", u"土"},    // 蝝
      {0x6CB3, 2241, u"9", u"水"},    // 河
      {0x5341, 2789, u"10", u"金"},   // 十
      {0x80E4, 3763, u"9", u"土"},    // 胤
      {0x509E, 4859, u"12", u"金"},   // 傞, last row of I
      {0x5082, 4860, u"12", u"金"},   // 傂, first row of J
      {0x8349, 5113, u"12", u"金"},   // 草
      {0xFA0D, 5865, u"13", u"土"},   // the compatibility ideograph beside 嗀
      {0x842C, 5912, u"13", u"土"},   // 萬
      {0x558D, 5999, u"13", u"金"},   // 喍, last row of K
      {0x55DC, 6000, u"13", u"金"},   // 嗜, first row of L
      {0x55C0, 6288, u"13", u"水"},   // 嗀
      {0x9F4A, 7337, u"14", u"金"},   // 齊
      {0x5289, 7608, u"15", u"火"},   // 劉
      {0x9678, 8868, u"16", u"火"},   // 陸
      {0x9F8D, 8912, u"16", u"火"},   // 龍
      {0x9673, 9289, u"16", u"金"},   // 陳
      {0x56A8, 11388, u"19", u"火"},  // 嚨
      {0x9867, 11742, u"21", u"木"},  // 顧
      {0x704C, 12028, u"22", u"木"},  // 灌
      {0x96B4, 12454, u"24", u"火"},  // 隴
      {0x8EA5, 12599, u"25", u"金"},  // 躥, last row of V
      {0x9145, 12600, u"25", u"金"},  // 酅, first row of W
      {0x9A6B, 12720, u"30", u"水"},  // 驫, end of the ascending rows
      {0x8A31, 12721, u"11", u"金"},  // 許, first row of the tail
      {0x8A63, 12727, u"13", u"土"},  // 詣
      {0x8A00, 12758, u"7", u"土"},   // 言
      {0x8AAA, 12789, u"14", u"金"},  // 說
      {0x8A61, 12793, u"13", u"金"},  // 詡, the loaded marker
      {0x8B9A, 12795, u"26", u"金"},  // 讚
      {0x8B10, 12798, u"17", u"水"},  // 謐
  };
  for (const Named& n : named) {
    const QString text(QChar(n.character));
    SCOPED_TRACE(n.row);
    ASSERT_EQ(table().lookup(text), n.row);
    EXPECT_EQ(table().row(n.row).筆劃數, QString::fromUtf16(n.strokes));
    EXPECT_EQ(table().row(n.row).五行屬性, QString::fromUtf16(n.element));
  }
}

}  // namespace
}  // namespace tk
