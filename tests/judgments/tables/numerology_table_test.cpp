// 理數判斷表 as a whole: its verdicts, titles and line counts for every number, the quoted texts word for word and
// the form of the lines written for the others; and how a grid caption becomes the judged number.
#include "judgments/tables/numerology_table.h"

#include <gtest/gtest.h>

#include <QSet>
#include <set>

#include "names/tables/caption_numbers.h"

namespace {

using tk::吉凶等級;
using tk::理數列;

// Skips the unused slots and copies each QStringView into a QString, so the result compares
// directly with a QStringList. A gap between used slots vanishes here, which is why the line count
// test looks at the raw slots as well.
QStringList linesOf(const 理數列& entry) {
  QStringList lines;
  for (const QStringView line : entry.行) {
    if (!line.isEmpty()) lines << line.toString();
  }
  return lines;
}

// Gives an empty list for an entry with no women's lines, and callers use that emptiness as the
// sign that there are none.
QStringList womensLinesOf(const 理數列& entry) {
  QStringList lines;
  for (const QStringView line : entry.婦女附註) {
    if (!line.isEmpty()) lines << line.toString();
  }
  return lines;
}

TEST(NumerologyTable, HasOneEntryForEachNumberInOrder) {
  const auto table = tk::理數判斷表();
  // Fatal on purpose: the loop indexes up to table[80], so a shorter table must end the test here.
  // Number n sits at index n - 1.
  ASSERT_EQ(table.size(), 81u);
  for (int n = 1; n <= 81; ++n) {
    EXPECT_EQ(table[n - 1].數, n);
    ASSERT_TRUE(tk::理數查詢(n).has_value());
    EXPECT_EQ(tk::理數查詢(n)->數, n);
  }
}

TEST(NumerologyTable, VerdictsOfEveryNumber) {
  // A number in neither set is expected to be 凶: 35 good and 9 half good leave 37, among them 2
  // and 4.
  const std::set<int> good{1,  3,  5,  6,  7,  8,  11, 13, 15, 16, 17, 18, 21, 23, 24, 25, 29, 31,
                           32, 33, 35, 37, 39, 41, 45, 47, 48, 52, 55, 57, 63, 65, 67, 68, 81};
  const std::set<int> halfGood{38, 42, 51, 53, 58, 61, 71, 73, 75};
  // A set drops repeats silently, so this count catches a number typed twice or left out of the
  // list above.
  ASSERT_EQ(good.size(), 35u);
  for (const 理數列& entry : tk::理數判斷表()) {
    SCOPED_TRACE(entry.數);
    const 吉凶等級 expected = good.count(entry.數)       ? 吉凶等級::吉
                              : halfGood.count(entry.數) ? 吉凶等級::半吉
                                                         : 吉凶等級::凶;
    EXPECT_EQ(entry.等級, expected);
  }
}

TEST(NumerologyTable, TitlesAsTheTableHoldsThem) {
  // Position gives the number: titles[0] belongs to 1 and titles[80] to 81. The loop below reads
  // 81 entries, so the list must keep that length and order.
  const char16_t* const titles[] = {
      u"【富貴幸福】", u"【破敗亂離】", u"【如意吉祥】", u"【凶變逆難】", u"【福祿榮達】", u"【吉人天相】",
      u"【精悍獨斷】", u"【意志堅強】", u"【凶難怪傑】", u"【離散破敗】", u"【中興家運】", u"【寂寞孤獨】",
      u"【博學成功】", u"【沉淪災厄】", u"【福壽興家】", u"【貴人扶助】", u"【易疏人和】", u"【智威通達】",
      u"【艱辛多難】", u"【厄難破運】", u"【英豪首領】", u"【秋草逢霜】", u"【隆昌壯麗】", u"【財源廣進】",
      u"【奇能靈敏】", u"【吉凶怪奇】", u"【是非不息】", u"【遭難別離】", u"【活力充沛】", u"【勝敗難分】",
      u"【智勇富貴】", u"【意外僥倖】", u"【旭日東昇】", u"【破家敗亡】", u"【平安發展】", u"【波浪難安】",
      u"【獨立權威】", u"【意志薄弱】", u"【光明榮達】", u"【德望不遜】", u"【洋洋得意】", u"【才藝無成】",
      u"【雨夜催花】", u"【難展無奈】", u"【祥運吉照】", u"【災貧無靠】", u"【圓滿吉慶】", u"【智高望重】",
      u"【吉凶難斷】", u"【家業破助】", u"【先盛後衰】", u"【志得意滿】", u"【外強中乾】", u"【橫死慘絕】",
      u"【禍福參半】", u"【晚運淒涼】", u"【百事亨通】", u"【浮沉多端】", u"【乏力非運】", u"【晦暗無光】",
      u"【修身養德】", u"【衰敗困厄】", u"【富貴榮昌】", u"【骨肉分離】", u"【富貴福壽】", u"【破家亡身】",
      u"【百福雲集】", u"【興家致富】", u"【失意不安】", u"【空虛憂苦】", u"【內心勞苦】", u"【悲運極端】",
      u"【高志無成】", u"【逆難非運】", u"【退守保安】", u"【破運離散】", u"【吉凶互見】", u"【晚境淒苦】",
      u"【志力難伸】", u"【波浪不絕】", u"【天官賜福】",
  };
  const auto table = tk::理數判斷表();
  for (int n = 1; n <= 81; ++n) EXPECT_EQ(table[n - 1].標題, QStringView(titles[n - 1])) << n;
}

TEST(NumerologyTable, LineCountsOfEveryNumber) {
  // The index is the number of lines, so byCount[2] holds the numbers with two lines. Index 0
  // stays empty because no entry may be without text.
  const std::set<int> byCount[] = {
      {},
      {41, 57, 58, 59, 63, 64, 65, 66},
      {8,  11, 13, 15, 16, 24, 29, 30, 31, 38, 42, 47, 48, 51, 54,
       56, 60, 62, 67, 68, 69, 70, 72, 73, 74, 75, 76, 79, 80, 81},
      {1, 2, 3, 4, 7, 12, 14, 17, 18, 21, 22, 23, 28, 32, 33, 34, 35, 40, 43, 45, 46, 50, 52, 53, 61, 71, 77, 78},
      {5, 6, 9, 20, 27, 36, 37, 39, 44, 49, 55},
      {10, 19, 25, 26},
  };
  for (const 理數列& entry : tk::理數判斷表()) {
    const auto lines = linesOf(entry);
    // These two bounds are fatal because the size then indexes byCount, which ends at 5.
    ASSERT_GE(lines.size(), 1) << entry.數;
    ASSERT_LE(lines.size(), 5) << entry.數;
    EXPECT_EQ(byCount[lines.size()].count(entry.數), 1u) << entry.數 << " has " << lines.size() << " lines";
    // No gap among the lines: the ones in use come first.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(entry.行[i].isEmpty(), i >= lines.size()) << entry.數;
  }
}

TEST(NumerologyTable, QuotedTextsStandWordForWord) {
  const struct {
    int number;
    QStringList lines;
    QStringList womensLines;
  } quoted[] = {
      {1,
       {"萬物開始之基本數、乃最大吉祥之數。", "健康富貴、名譽、幸福、可享福一生之命也。",
        "緊榮發達、信用得固、萬人仰望、可獲成功。"},
       {}},
      {2,
       {"混沌未定、最大凶惡之數。無獨立之氣魄、乏進退之決判力、", "常遭波瀾、勞苦、變動、病弱短命、色難等、辛苦一生、",
        "不得平安、志望難達、破減無常、勞而無功。"},
       {}},
      {7,
       {"獨立權威之象。缺乏同化力、恐釀成內外不和、幸天賦之精力充滿、",
        "備有調理事務之才能、可排除萬難、粉碎硬敵、善養雅量、擴大器局、", "自然幸福增進。"},
       {"婦女有此數者、難免有男性之豪放個性、切要留神溫和養德、方無過失、", "可蒙吉星照耀、而獲成功。"}},
      {17,
       {"性情過剛、固執己見、致不得人和。", "如善矯正缺點、且堅強意志、則有突破萬難之氣力、",
        "而不忘己志者、必定成功、苦陷過剛、變成固執、必招厄患、而致失敗。"},
       {"凡婦女有此數者、易流於男性、若能涵養女德、存心溫和、貴人相助、", "自可享受福祿。"}},
      {23,
       {"威勢沖天之象、偉大隆昌運。微殘出身、逐漸壯大、終至首領、",
        "權勢旺盛。制勝萬物、志業大成、功成名達、貴重之運也。", "但活力強勁、切忌「過分」為安。"},
       {"婦女、有此數則不可、即凡主運以及他格有此數者、亦難免香閏獨眠。"}},
      {29,
       {"智謀俱優、成功幸福之格。財力活動充沛、成就大業之兆、若欲望不足、", "任意從事、恐致失敗。"},
       {"婦女：易流男性、有事業才能、自得機會財利、", "但性情易浪漫外向、引起愛情糾紛。"}},
      {41, {"膽力謀才俱全、能成大志大業、洋洋得意、博得至大名利之吉數。"}, {}},
      {58, {"禍福無常、其志業、必經破家大敗之後、方再興騰達、晚年、享受幸福也"}, {}},
      {81, {"還本歸元、吉祥至極。其數理、視同「一」數、身心", "健康、精神統一、福祿照臨、富貴榮華、名揚四海。"}, {}},
  };
  for (const auto& q : quoted) {
    SCOPED_TRACE(q.number);
    // Dereferenced without a check, so each number in the list above must lie within 1 to 81.
    const 理數列 entry = *tk::理數查詢(q.number);
    EXPECT_EQ(linesOf(entry), q.lines);
    EXPECT_EQ(womensLinesOf(entry), q.womensLines);
    // Lines are joined by CR LF with none after the last. The flag appends the women's lines after
    // the ordinary ones: for 7, three lines become five.
    EXPECT_EQ(tk::理數說明文字(entry, false), q.lines.join("\r\n"));
    EXPECT_EQ(tk::理數說明文字(entry, true), (q.lines + q.womensLines).join("\r\n"));
  }
  // Only the four have women's lines: seven in all.
  int womensLines = 0;
  for (const 理數列& entry : tk::理數判斷表()) {
    const bool hasThem = entry.數 == 7 || entry.數 == 17 || entry.數 == 23 || entry.數 == 29;
    EXPECT_EQ(!womensLinesOf(entry).isEmpty(), hasThem) << entry.數;
    womensLines += womensLinesOf(entry).size();
    if (!hasThem) {
      EXPECT_EQ(tk::理數說明文字(entry, true), tk::理數說明文字(entry, false)) << entry.數;
    }
  }
  EXPECT_EQ(womensLines, 7);
}

// The lines written for the other 72 numbers: the form of the quoted ones, at most 33 characters, each line ending
// in 、 or 。 and the text in 。, no blank around a line, and no line twice in the whole table.
TEST(NumerologyTable, WrittenLinesHaveTheFormOfTheQuotedOnes) {
  // Must name the same numbers as the quoted list in the test above.
  const std::set<int> quoted{1, 2, 7, 17, 23, 29, 41, 58, 81};
  QSet<QString> seen;
  for (const 理數列& entry : tk::理數判斷表()) {
    SCOPED_TRACE(entry.數);
    const QStringList lines = linesOf(entry) + womensLinesOf(entry);
    for (const QString& line : lines) {
      EXPECT_LE(line.size(), 33) << line.toStdString();
      EXPECT_FALSE(seen.contains(line)) << "twice: " << line.toStdString();
      seen << line;
      // Quoted texts still face the length and repeat checks above, but not the form checks below,
      // which some would fail: 58 ends in 也 with no stop, and the first line of 81 breaks off
      // after 身心.
      if (quoted.count(entry.數)) continue;
      EXPECT_EQ(line, line.trimmed());
      EXPECT_TRUE(line.endsWith(u'、') || line.endsWith(u'。')) << line.toStdString();
    }
    if (!quoted.count(entry.數)) {
      EXPECT_TRUE(linesOf(entry).last().endsWith(u'。'));
    }
  }
  // The counts by number give 8×1 + 30×2 + 28×3 + 11×4 + 4×5 = 216 ordinary lines, plus 7 for
  // women. Adding or removing a line changes this sum and byCount together.
  EXPECT_EQ(seen.size(), 216 + 7);
}

// Ties go to the even neighbour: 12.5 gives 12 and 13.5 gives 14, while 12.51 is past the tie and
// gives 13. Empty, unreadable and non-finite captions count as 0.
TEST(NumerologyTable, CaptionsBecomeWholeNumbersRoundedHalfToEven) {
  const struct {
    const char* caption;
    double number;
    const char* shown;
  } cases[] = {
      {"", 0, "0"},          {"25", 25, "25"}, {" 7 ", 7, "7"},  {"12.5", 12, "12"},  {"13.5", 14, "14"},
      {"12.51", 13, "13"},   {"-0.4", 0, "0"}, {"-3", -3, "-3"}, {"255", 255, "255"}, {"256", 256, "256"},
      {"1e3", 1000, "1000"}, {"abc", 0, "0"},  {"inf", 0, "0"},  {"nan", 0, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    const double number = tk::roundedDecimalValue(QString::fromUtf8(c.caption));
    // Negative zero equals 0 in this comparison, so for "-0.4" it is the text check on the next
    // line that would notice a "-0".
    EXPECT_EQ(number, c.number);
    EXPECT_EQ(tk::理數劃文字(number), QString::fromUtf8(c.shown));
  }
  // Converting a caption does not limit it to the table, so the lookup itself must answer with
  // nothing outside 1 to 81. 1e300 does not fit an int, so the range has to be settled while the
  // value is still a double.
  for (const double outside : {0.0, -1.0, 82.0, 255.0, 256.0, 1e300}) EXPECT_FALSE(tk::理數查詢(outside).has_value());
}

}  // namespace
