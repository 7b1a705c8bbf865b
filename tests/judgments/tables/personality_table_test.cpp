// The words of the personality pictures keep what a careful copyist would "correct": the design's slips and its
// mixed punctuation are part of the drawn texts.
#include "judgments/tables/personality_table.h"

#include <gtest/gtest.h>

namespace {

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
