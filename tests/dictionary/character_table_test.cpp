// The table's own rules, on rows written by hand: the lookup's first match and bound, and the append limit.
#include "dictionary/character_table.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace tk {
namespace {

// The table is large (12,901 rows); keep it off the stack.
std::unique_ptr<CharacterTable> emptyTable() { return std::make_unique<CharacterTable>(); }

TEST(CharacterTableLookup, FindsTheFirstEqualRowWithinTheCountOnly) {
  auto table = emptyTable();
  ASSERT_TRUE(table->append(u"甲"_s, u"5"_s, u"木"_s));
  ASSERT_TRUE(table->append(u"甲乙"_s, u"6"_s, u"火"_s));
  ASSERT_TRUE(table->append(u"乙"_s, u"1"_s, u"土"_s));
  ASSERT_TRUE(table->append(u"甲"_s, u"9"_s, u"水"_s));
  table->row(4).文字 = u"丙"_s;  // beyond the count: never searched

  EXPECT_EQ(table->lookup(u"甲"_s), 0);
  EXPECT_EQ(table->lookup(u"甲乙"_s), 1);
  EXPECT_EQ(table->lookup(u"乙"_s), 2);
  EXPECT_EQ(table->lookup(u"丙"_s), std::nullopt);
  EXPECT_EQ(table->lookup(u"乙甲"_s), std::nullopt);
  EXPECT_EQ(table->lookup(u"甲乙丙"_s), std::nullopt);
  // Exact code units: no folding of width or case.
  ASSERT_TRUE(table->append(u"a"_s, u"1"_s, QString()));
  EXPECT_EQ(table->lookup(u"A"_s), std::nullopt);
  EXPECT_EQ(table->lookup(u"ａ"_s), std::nullopt);
  EXPECT_EQ(table->lookup(u"a"_s), 4);
}

TEST(CharacterTableLookup, NothingIsFoundWithCountZeroOrForTheEmptyText) {
  auto table = emptyTable();
  table->row(0).文字 = u"甲"_s;
  EXPECT_EQ(table->lookup(u"甲"_s), std::nullopt);
  // An unwritten row inside the count holds the empty text; it must never be a match.
  table->set字庫總數(3);
  EXPECT_EQ(table->lookup(QString()), std::nullopt);
  EXPECT_EQ(table->lookup(u""_s), std::nullopt);
  EXPECT_EQ(table->lookup(u"甲"_s), 0);
}

TEST(CharacterTableLookup, ASurrogatePairMatchesOnlyAsAWhole) {
  auto table = emptyTable();
  const QString pair = QString::fromUcs4(U"\U00020000", 1);
  ASSERT_TRUE(table->append(pair.left(1), u"1"_s, QString()));
  ASSERT_TRUE(table->append(pair, u"2"_s, QString()));
  EXPECT_EQ(table->lookup(pair), 1);
}

TEST(CharacterTableAppend, StopsAtTheLastRowWritingNothing) {
  auto table = emptyTable();
  table->set字庫總數(CharacterTable::kRows - 1);
  ASSERT_TRUE(table->append(u"甲"_s, u"5"_s, u"木"_s));
  EXPECT_EQ(table->字庫總數(), CharacterTable::kRows);
  EXPECT_EQ(table->row(CharacterTable::kRows - 1).文字, u"甲"_s);

  EXPECT_FALSE(table->append(u"乙"_s, u"1"_s, u"土"_s));
  EXPECT_EQ(table->字庫總數(), CharacterTable::kRows);
  EXPECT_EQ(table->row(CharacterTable::kRows - 1).文字, u"甲"_s);
  EXPECT_EQ(table->row(CharacterTable::kRows - 1).筆劃數, u"5"_s);
  EXPECT_EQ(table->lookup(u"乙"_s), std::nullopt);
}

}  // namespace
}  // namespace tk
