// 三才判斷表 as a whole: its keys and their order, the verdicts, the one-line rows, the quoted rows word for word, and
// the lookup by key.
#include "judgments/tables/three_talent_table.h"

#include <gtest/gtest.h>

#include <QSet>
#include <map>

namespace {

using tk::三才列;
using tk::吉凶等級;

const QString k五行序 = QStringLiteral("木火土金水");

std::string text(QStringView s) { return s.toString().toStdString(); }

TEST(ThreeTalentTable, KeysRunThroughEveryTripleInTheRowFormulasOrder) {
  const auto table = tk::三才判斷表();
  ASSERT_EQ(table.size(), 125u);
  QSet<QString> keys;
  for (int 天 = 0; 天 < 5; ++天) {
    for (int 人 = 0; 人 < 5; ++人) {
      for (int 地 = 0; 地 < 5; ++地) {
        const QString key = QString(k五行序[天]) + k五行序[人] + k五行序[地];
        EXPECT_EQ(text(table[25 * 天 + 5 * 人 + 地].鍵), key.toStdString());
        keys << key;
      }
    }
  }
  EXPECT_EQ(keys.size(), 125);
}

// The verdict of every row, by 天 and 人 (a line of five) and 地 (along the line): A 大吉, B 吉, C 半吉, D 凶, E 大凶.
TEST(ThreeTalentTable, VerdictsFollowTheMatrix) {
  const char* const matrix[25] = {
      "BBBDD", "BCBDD", "DCDCD", "DDCEE", "BEDDD",  // 天 木
      "BBADD", "BCDDE", "CBBDD", "EEDDE", "DEEDD",  // 天 火
      "CCDDD", "BCBDD", "DABBD", "DDBDD", "DEDDD",  // 天 土
      "DDDED", "DDEED", "DCABD", "DDBDD", "DDDCD",  // 天 金
      "ACBCD", "DEDEE", "DDDDD", "DDBDD", "DDEDD",  // 天 水
  };
  const auto table = tk::三才判斷表();
  std::map<吉凶等級, int> totals;
  for (size_t row = 0; row < table.size(); ++row) {
    SCOPED_TRACE(text(table[row].鍵));
    EXPECT_EQ(static_cast<int>(table[row].等級), matrix[row / 5][row % 5] - 'A');
    ++totals[table[row].等級];
  }
  const std::map<吉凶等級, int> expectedTotals{
      {吉凶等級::大吉, 4}, {吉凶等級::吉, 20}, {吉凶等級::半吉, 13}, {吉凶等級::凶, 71}, {吉凶等級::大凶, 17}};
  EXPECT_EQ(totals, expectedTotals);
}

TEST(ThreeTalentTable, ExactlyTheNineNamedRowsHaveOneLine) {
  const QSet<QString> oneLine{"木土水", "火木木", "火木土", "火金火", "火水火", "火水水", "金木水", "金土土", "水金土"};
  for (const 三才列& row : tk::三才判斷表()) {
    SCOPED_TRACE(text(row.鍵));
    EXPECT_FALSE(row.行1.isEmpty());
    EXPECT_EQ(row.行2.isEmpty(), oneLine.contains(row.鍵.toString()));
  }
}

TEST(ThreeTalentTable, QuotedRowsStandWordForWord) {
  const struct {
    const char16_t* key;
    吉凶等級 verdict;
    const char16_t* line1;
    const char16_t* line2;
  } quoted[] = {
      {u"木木木", 吉凶等級::吉, u"基礎安定、希望能順利達成；家門隆昌、身心健全、長壽。",
       u"若連珠局更佳。但、數凶者、有仇害之慮。"},
      {u"木木水", 吉凶等級::凶, u"可一時成功順調發展、若不知節制而放蕩、恐遭失敗、致憂悶、病弱",
       u"易患腎、耳、骨等疾。若:總格、外格有(火)制者、即能順調健康。"},
      {u"木火火", 吉凶等級::半吉, u"早年得發展、自信心過強、多在乏忍耐力中求急進、致失檢討而失敗、",
       u"若處事三思而行自得成功。注意患失眠及心臟等疾病。"},
      {u"木水金", 吉凶等級::凶, u"數理「凶」、易生腦疾而病弱、亦宜注意腎部健康。",
       u"數理「特吉」者、亦有大成功之發展佳運、基礎安定、財名俱得。"},
      {u"火木土", 吉凶等級::大吉, u"具上進心、容易成功而富貴。身心健康長壽。", u""},
      {u"火金火", 吉凶等級::大凶, u"命運被抑、不能伸張、基礎不穩、患腦及肺疾、甚至發狂、變死之虞。", u""},
      {u"土土火", 吉凶等級::大吉, u"可獲意外的成功發展﹒有名利雙收之運氣、且基礎穩固安泰、",
       u"免於種種災禍、得幸福長壽。"},
      {u"水水水", 吉凶等級::凶, u"素行不檢、流離失所、有病弱、短命、孤獨、不遇之悲運、",
       u"但亦有成為異常豪富、長壽、名望家之可能。若有連珠局者大吉"},
  };
  for (const auto& q : quoted) {
    const QString key = QString::fromUtf16(q.key);
    SCOPED_TRACE(key.toStdString());
    const std::optional<三才列> row = tk::三才查詢(key);
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->等級, q.verdict);
    EXPECT_EQ(text(row->行1), text(QStringView(q.line1)));
    EXPECT_EQ(text(row->行2), text(QStringView(q.line2)));
  }
}

TEST(ThreeTalentTable, LookupFindsEveryKeyAndNothingElse) {
  for (const 三才列& row : tk::三才判斷表()) {
    const std::optional<三才列> found = tk::三才查詢(row.鍵.toString());
    ASSERT_TRUE(found.has_value()) << text(row.鍵);
    EXPECT_EQ(found->行1.data(), row.行1.data()) << text(row.鍵);
  }
  // A grid not yet formed leaves its element empty, and the key short; the comparison is exact.
  for (const char16_t* key : {u"", u"木", u"木火", u"火土", u"木火土金", u"木 火", u"1木火"}) {
    EXPECT_FALSE(tk::三才查詢(QString::fromUtf16(key)).has_value()) << text(QStringView(key));
  }
}

TEST(ThreeTalentTable, InitialCaptionIsNotTheRowItResembles) {
  EXPECT_EQ(tk::三才解說初始文字(), QStringLiteral("可一時成功順調發展、若不知節制而放蕩、恐遭失敗、致憂悶、病弱\r\n"
                                                   "易患腎、耳、骨等疾。但、總格、外格有(火)制者、即能順調健康。"));
  EXPECT_NE(tk::三才解說初始文字(), tk::三才解說文字(*tk::三才查詢(QStringLiteral("木木水"))));
}

}  // namespace
