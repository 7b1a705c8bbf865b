// The words of the personality pictures keep what a careful copyist would "correct": their slips and their mixed
// punctuation are part of the drawn texts; and the rules that choose the pictures shown.
#include "judgments/tables/personality_table.h"

#include <gtest/gtest.h>

#include <optional>

#include "names/tables/caption_numbers.h"

namespace {

enum class Sex { None, Man, Woman };

// The pictures a judgment shows, by the rules in the order the judgment applies them: the text of the last digit,
// then the man's text, or the woman's with 水 replacing it.
QStringList picturesShown(const QString& 人格, Sex sex, const QString& 天三才) {
  QStringList shown;
  if (const std::optional<int> digit = tk::性格尾數查詢(人格)) shown << QStringLiteral("性格圖(%1)").arg(*digit);
  const double value = tk::decimalValue(人格);
  const bool 天水 = 天三才 == QStringLiteral("水");
  if (sex == Sex::Man) {
    if (const std::optional<int> man = tk::男性格查詢(value)) shown << QStringLiteral("男性格圖(%1)").arg(*man);
  } else if (sex == Sex::Woman) {
    QStringList woman;
    if (const std::optional<int> picture = tk::女性格查詢(value, 天水))
      woman << QStringLiteral("女性格圖(%1)").arg(*picture);
    for (const tk::天水替換列& 列 : tk::天水替換表()) {
      if (!天水 || value != 列.人格值) continue;
      woman.removeAll(QStringLiteral("女性格圖(%1)").arg(列.隱));
      woman << QStringLiteral("女性格圖(%1)").arg(列.顯);
    }
    shown << woman;
  }
  return shown;
}

// The captions where the readings of 人格 part ways (the last character for the digit text, the decimal number for
// the sex texts), and the values that no list of either sex holds. Name entry writes none of these captions but
// the plain whole numbers; the judgment still reads each of them by its rules.
TEST(PersonalityRules, CaptionSexAndElementGiveThePicturesShown) {
  const struct {
    const char16_t* 人格;
    Sex sex;
    const char16_t* 天三才;
    QStringList shown;
  } cases[] = {
      // "29.0": the digit text of 0, the sex texts of 29.
      {u"29.0", Sex::Man, u"木", {"性格圖(10)", "男性格圖(13)"}},
      {u"29.0", Sex::Woman, u"木", {"性格圖(10)", "女性格圖(4)"}},
      {u"29.0", Sex::Woman, u"水", {"性格圖(10)", "女性格圖(5)"}},
      {u"29.0", Sex::None, u"水", {"性格圖(10)"}},
      // A blank before or a sign: read as 29 both ways.
      {u" 29", Sex::Man, u"木", {"性格圖(9)", "男性格圖(13)"}},
      {u" 29", Sex::Woman, u"水", {"性格圖(9)", "女性格圖(5)"}},
      {u"+29", Sex::Man, u"水", {"性格圖(9)", "男性格圖(13)"}},
      {u"+29", Sex::Woman, u"木", {"性格圖(9)", "女性格圖(4)"}},
      // A blank after: no digit text, the sex texts of 29.
      {u"29 ", Sex::Man, u"木", {"男性格圖(13)"}},
      {u"29 ", Sex::Woman, u"水", {"女性格圖(5)"}},
      // "29.5": the digit text of 5, and 29.5 is in no list.
      {u"29.5", Sex::Man, u"木", {"性格圖(5)"}},
      {u"29.5", Sex::Woman, u"木", {"性格圖(5)"}},
      {u"29.5", Sex::Woman, u"水", {"性格圖(5)"}},
      // Empty: no digit text, and 0 is in no list.
      {u"", Sex::Man, u"木", {}},
      {u"", Sex::Woman, u"水", {}},
      {u"", Sex::None, u"木", {}},
      // The values no list holds: the digit text alone.
      {u"0", Sex::Man, u"木", {"性格圖(10)"}},
      {u"0", Sex::Woman, u"水", {"性格圖(10)"}},
      {u"37", Sex::Man, u"木", {"性格圖(7)"}},
      {u"37", Sex::Woman, u"水", {"性格圖(7)"}},
      {u"38", Sex::Man, u"水", {"性格圖(8)"}},
      {u"38", Sex::Woman, u"木", {"性格圖(8)"}},
      {u"43", Sex::Man, u"木", {"性格圖(3)"}},
      {u"43", Sex::Woman, u"水", {"性格圖(3)"}},
      {u"47", Sex::Man, u"木", {"性格圖(7)"}},
      {u"47", Sex::Woman, u"水", {"性格圖(7)"}},
  };
  for (const auto& c : cases) {
    const QString 人格 = QString::fromUtf16(c.人格);
    const QString 天三才 = QString::fromUtf16(c.天三才);
    SCOPED_TRACE(QStringLiteral("人格 \"%1\", %2, %3")
                     .arg(人格,
                          c.sex == Sex::Man     ? u"man"
                          : c.sex == Sex::Woman ? u"woman"
                                                : u"no sex",
                          天三才)
                     .toStdString());
    EXPECT_EQ(picturesShown(人格, c.sex, 天三才).join(u' ').toStdString(), c.shown.join(u' ').toStdString());
  }
}

TEST(PersonalityTexts, ThereAreThe36PicturesInTheirOrder) {
  QStringList names;
  for (int i = 1; i <= 10; ++i) names << QStringLiteral("性格圖(%1)").arg(i);
  for (int i = 1; i <= 13; ++i) names << QStringLiteral("男性格圖(%1)").arg(i);
  for (int i = 1; i <= 13; ++i) names << QStringLiteral("女性格圖(%1)").arg(i);
  QStringList inTable;
  for (const tk::性格圖文& picture : tk::性格圖文字()) inTable << picture.名.toString();
  EXPECT_EQ(inTable, names);
  EXPECT_TRUE(tk::性格圖行(u"性格圖(0)").isEmpty());
  EXPECT_TRUE(tk::性格圖行(u"性格圖(11)").isEmpty());
}

TEST(PersonalityTexts, SlipsAndPunctuationStayAsDrawn) {
  const struct {
    const char16_t* picture;
    int line;
    const char16_t* text;
  } kept[] = {
      {u"女性格圖(9)", 0, u"多半爲起破丈夫之運格、或有生離死別之不幸。"},
      {u"男性格圖(6)", 2, u"但25數考、往往怪癖過甚、與人不睦、惟三才良好者、不在此限。"},
      {u"男性格圖(5)", 1, u"靈敏而長於舌辯、善偽裝、家族線薄、病弱短命."},
      {u"女性格圖(2)", 0, u"薄命佳人之運格:身體病弱、甚至短命"},
      {u"女性格圖(2)", 1, u"雙親兄弟緣薄:子女少、或早死夭折、剋破丈夫的命運。"},
      {u"女性格圖(5)", 1, u"多半爲剋破丈夫之運格、或有生離死別之不幸"},
      {u"性格圖(4)", 1, u"爲人善辯、時以自欺心理欺人。24數例外。"},
      {u"性格圖(5)", 0, u"心多經練、頗易親近、富於雅量、溫柔多情、處事沉着"},
      {u"性格圖(8)", 1, u"因而、易受誹訪、誤會。"},
      {u"女性格圖(7)", 1, u"雙親兄弟緣薄；子女少、或早死夭折；剋破丈夫的命運。"},
  };
  for (const auto& k : kept) {
    const QString picture = QString::fromUtf16(k.picture);
    SCOPED_TRACE(picture.toStdString());
    const QStringList lines = tk::性格圖行(picture);
    ASSERT_GT(lines.size(), k.line);
    EXPECT_EQ(lines[k.line], QString::fromUtf16(k.text));
  }
}

}  // namespace
