// The nail tab's texts: the caption of each row of 指甲類型表, and the general text of the box 指甲解說.
#include <gtest/gtest.h>

#include <QStringList>

#include "hand/tables/nail_text.h"
#include "hand/tables/nail_type_table.h"
#include "platform/codepage950.h"

namespace {

TEST(NailTypeTable, EveryRowGivesItsTitleAndSummaryOnTwoLines) {
  ASSERT_EQ(tk::指甲類型表().size(), 8u);
  const QString first = tk::指甲性格文字(tk::指甲類型表()[0]);
  EXPECT_EQ(first, QStringLiteral("【長指甲】\r\n呼吸器官較弱"));
  const QString last = tk::指甲性格文字(tk::指甲類型表()[7]);
  EXPECT_EQ(last, QStringLiteral("【扁平呈四角形的指甲】\r\n規規矩矩、誠實、但是缺乏鮮感"));
  for (const tk::指甲類型& row : tk::指甲類型表()) {
    EXPECT_TRUE(row.標題.startsWith(u"【") && row.標題.endsWith(u"】")) << row.標題.toString().toStdString();
  }
}

TEST(NailText, FiftyEightLinesEachEndedByCrLf) {
  const QString text = tk::指甲解說文字();
  ASSERT_TRUE(text.endsWith(QStringLiteral("\r\n")));
  // Every line end is CR LF: there are as many CRs and LFs as CR LFs.
  EXPECT_EQ(text.count(QLatin1Char('\r')), text.count(QStringLiteral("\r\n")));
  EXPECT_EQ(text.count(QLatin1Char('\n')), text.count(QStringLiteral("\r\n")));
  QStringList lines = text.split(QStringLiteral("\r\n"));
  lines.removeLast();  // after the last line end
  ASSERT_EQ(lines.size(), 58);
  EXPECT_EQ(lines.first(), QStringLiteral("手指甲以粉紅色，有光澤，厚薄適中，軟硬適度，不易折斷，表面光滑，健康圈"));
  // Paragraphs are parted by one empty line each; none opens or closes the text.
  EXPECT_FALSE(lines.first().isEmpty());
  EXPECT_FALSE(lines.last().isEmpty());
  for (qsizetype i = 1; i < lines.size(); ++i) EXPECT_FALSE(lines[i].isEmpty() && lines[i - 1].isEmpty()) << i;
}

// The text's length as the box holds it, line ends included: in characters, and in the bytes it takes in code page
// 950, where the ASCII of the sign list and the numbered colours take one byte each.
TEST(NailText, HoldsItsLengthInCharactersAndBytes) {
  const QString text = tk::指甲解說文字();
  EXPECT_EQ(text.size(), 1599);
  const std::optional<QByteArray> bytes = tk::cp950::encode(text);
  ASSERT_TRUE(bytes.has_value());
  EXPECT_EQ(bytes->size(), 2997);
}

}  // namespace
