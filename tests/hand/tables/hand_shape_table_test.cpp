// 手形解說表: each hotspot's entry, the shape of its detail text, and the two captions it gives.
#include "hand/tables/hand_shape_table.h"

#include <gtest/gtest.h>

namespace {

struct EntryCase {
  int index;
  const char16_t* title;
  const char16_t* detailStart;  // the start of the detail's title line
  int detailLines;              // the empty line included
  bool emptyBeforeOccupations;
};

// Entries 4 and 5 pair their titles with the spatulate and the primitive hand's details, as the hands are drawn.
const EntryCase kEntries[] = {
    {0, u"【四角型】", u"【方形手】", 10, true}, {1, u"【竹節型】", u"【哲學手】", 10, true},
    {2, u"【尖頭型】", u"【精神手】", 9, true},  {3, u"【圓錐型】", u"【圓錐形手】", 10, false},
    {4, u"【原指型】", u"【篦形手】", 8, true},  {5, u"【竹匙型】", u"【原始手】", 8, true},
};

TEST(HandShapeTable, EachEntryHasItsTitleDetailAndOccupations) {
  ASSERT_EQ(tk::手形解說表().size(), 6u);
  for (const EntryCase& c : kEntries) {
    SCOPED_TRACE(c.index);
    const tk::手形條目& entry = tk::手形解說表()[c.index];
    EXPECT_EQ(entry.類型, QStringView(c.title));
    ASSERT_EQ(static_cast<int>(entry.解說.size()), c.detailLines);
    EXPECT_TRUE(entry.解說.front().startsWith(QStringView(c.detailStart)));
    EXPECT_TRUE(entry.解說.back().startsWith(u"【職業】："));
    EXPECT_EQ(entry.解說[entry.解說.size() - 2].isEmpty(), c.emptyBeforeOccupations);
    // No other line is empty: the detail is one block with at most its one gap.
    for (size_t i = 0; i + 2 < entry.解說.size(); ++i) EXPECT_FALSE(entry.解說[i].isEmpty()) << i;
  }
}

TEST(HandShapeTable, CaptionsJoinTheLinesWithCrLf) {
  const tk::手形條目& entry = tk::手形解說表()[2];
  EXPECT_EQ(tk::手形性格文字(entry),
            QStringLiteral("【尖頭型】\r\n欠缺社交能力、但是精神方面卻能充實、有理想主義的傾向"));
  const QString detail = tk::手形解說文字(entry);
  EXPECT_TRUE(
      detail.startsWith(QStringLiteral("【精神手】又稱火形手、心靈手、理想手。精神手其特徵如上述圓錐手\r\n但手")));
  // The empty line stands as two line ends in a row, and nothing follows the occupations.
  EXPECT_TRUE(
      detail.endsWith(QStringLiteral("容易被騙\r\n有此手形者多屬體虛，常有呼吸、泌尿、生殖方面的疾患\r\n\r\n"
                                     "【職業】：適宜於詩人、戲人、歌星、宗教家等。")));
  EXPECT_EQ(detail.count(QStringLiteral("\r\n")), 8);
  EXPECT_EQ(detail.count(QLatin1Char('\n')), 8);
}

}  // namespace
