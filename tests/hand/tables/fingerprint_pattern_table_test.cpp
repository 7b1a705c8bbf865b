// 指紋類型表: the eleven pattern captions, title first, lines joined by CR LF.
#include "hand/tables/fingerprint_pattern_table.h"

#include <gtest/gtest.h>

namespace {

TEST(FingerprintPatternTable, EveryPatternHasItsTitleAndLines) {
  const struct {
    const char16_t* title;
    // Counts the title line too, so a caption of title plus three lines has 4.
    qsizetype lines;
  } rows[] = {{u"【環狀紋】", 4}, {u"【純渦紋】", 8},   {u"【蹄狀紋】", 7},    {u"【蹄狀紋】", 6},
              {u"【弓狀紋】", 5}, {u"【弓狀紋】", 6},   {u"【胎蹄紋】", 7},    {u"【變體紋】", 3},
              {u"【混合紋】", 4}, {u"【雙胎蹄紋】", 8}, {u"【雙重蹄狀紋】", 9}};
  // Ties the rows to the table's size, so the loop below can't index past them when the table
  // grows.
  static_assert(std::size(rows) == tk::k指紋類型數);
  QStringList captions;
  for (int i = 0; i < tk::k指紋類型數; ++i) {
    SCOPED_TRACE(i);
    const QString caption = tk::指紋類型解說(i);
    // A closing CR LF would add an empty last piece to the split and raise the line count by one.
    EXPECT_FALSE(caption.endsWith(u'\n'));
    const QStringList lines = caption.split(QStringLiteral("\r\n"));
    EXPECT_EQ(lines.size(), rows[i].lines);
    EXPECT_EQ(lines.value(0), QStringView(rows[i].title));
    // An empty line, CR LF twice in a row, also contains LF CR and fails here.
    EXPECT_FALSE(caption.contains(QStringLiteral("\n\r"))) << "lines joined by CR LF, nothing else";
    EXPECT_EQ(caption.count(u'\n'), caption.count(u'\r'));
    EXPECT_FALSE(captions.contains(caption));
    captions << caption;
  }
  // The rows that share a title differ from their second line on.
  EXPECT_NE(tk::指紋類型解說(2).split(u'\n').value(1), tk::指紋類型解說(3).split(u'\n').value(1));
  EXPECT_NE(tk::指紋類型解說(4).split(u'\n').value(1), tk::指紋類型解說(5).split(u'\n').value(1));
}

TEST(FingerprintPatternTable, HalfWidthPunctuationStandsWhereItIs) {
  const struct {
    int row, line;
    const char16_t* text;
  } lines[] = {
      {6, 5, u"有胎蹄狀紋內的曲線愈多 , 上述的特質愈淡, 相反的, 曲線愈少, 上述的特質愈強"},
      {8, 2, u"混合紋的人難有始終如一的主張 , 經常虎頭蛇尾, 表面似勇氣十足, 其實缺乏膽識"},
      {10, 5, u"紋理的中心位置在指頭中央 , 表示其人性情好"},
      {10, 8, u"雙胎蹄狀紋病態傾向：脂肪過多，普通毒症，腦病及惡性病等。"},
  };
  for (const auto& l : lines) {
    // value() gives an empty string for a line that isn't there, so a shortened caption fails the
    // comparison.
    EXPECT_EQ(tk::指紋類型解說(l.row).split(QStringLiteral("\r\n")).value(l.line), QStringView(l.text));
  }
  // Everywhere else the punctuation is full width.
  for (int i = 0; i < tk::k指紋類型數; ++i) {
    // A row given half-width marks in the list above must be skipped here too.
    if (i == 6 || i == 8 || i == 10) continue;
    for (const QChar c : tk::指紋類型解說(i)) {
      if (c == u'\r' || c == u'\n') continue;
      // The ASCII comma, 0x2C, fails; the full-width one, 0xFF0C, passes.
      EXPECT_GT(c.unicode(), 0x7f) << i;
    }
  }
}

TEST(FingerprintPatternTable, IndexOutsideTheTableGivesNoText) {
  for (const int index : {-1, 11, 100}) EXPECT_TRUE(tk::指紋類型解說(index).isEmpty()) << index;
}

}  // namespace
