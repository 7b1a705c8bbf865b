// The last-digit rules and the reading of stroke captions, apart from any window.
#include "names/tables/grids.h"

#include <gtest/gtest.h>

#include <QList>

namespace {

std::string text(const QString& s) { return s.size() > 20 ? s.left(20).toStdString() + "…" : s.toStdString(); }

TEST(Grids, LastDigitGivesYinYangAndElement) {
  struct Case {
    QString number, yinYang, element;
  };
  QList<Case> cases;
  const char* elements[] = {"水", "木", "木", "火", "火", "土", "土", "金", "金", "水"};
  for (int digit = 0; digit <= 9; ++digit) {
    cases.append({QString::number(110 + digit), QString::fromUtf8(digit % 2 == 0 ? "陰" : "陽"),
                  QString::fromUtf8(elements[digit])});
  }
  cases.append({QStringLiteral(" 8 "), QStringLiteral("陰"), QStringLiteral("金")});  // blanks around
  // 2^53, the largest stroke number; leading zeros do not count.
  cases.append({QStringLiteral("9007199254740992"), QStringLiteral("陰"), QStringLiteral("木")});
  cases.append({QStringLiteral("0009007199254740992"), QStringLiteral("陰"), QStringLiteral("木")});
  for (const QString& none : {QString(), QStringLiteral("火"), QStringLiteral("-3"), QStringLiteral("2.5"),
                              // Above 2^53 the digits of a double stop being exact: 2^53 + 1, 300 digits, and too
                              // many digits for a finite double.
                              QStringLiteral("9007199254740993"), QStringLiteral("00010000000000000000"),
                              QString(300, u'9'), QString(1000000, u'9')}) {
    cases.append({none, QString(), QString()});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(text(c.number));
    EXPECT_EQ(tk::尾數陰陽(c.number), c.yinYang);
    EXPECT_EQ(tk::尾數五行(c.number), c.element);
    EXPECT_EQ(tk::isStrokeNumber(c.number), !c.yinYang.isEmpty());
    EXPECT_EQ(tk::strokeNumberValue(c.number), c.yinYang.isEmpty() ? 0.0 : c.number.trimmed().toDouble());
  }
}

// No grid shows "inf" or digits that mean nothing: a stroke text above 2^53 counts 0 like any text that is no
// number.
TEST(Grids, HugeStrokeTextsGiveNoInfiniteGrid) {
  const QString million(1000000, u'9');
  const QString threeHundred(300, u'9');  // finite as a double, but only its first 16 digits are exact
  const tk::GridNumbers a = tk::sumGrids({million, "5", "6", million}, "張", "明");
  EXPECT_EQ(a.天格, std::optional<double>(5));
  EXPECT_EQ(a.地格, std::optional<double>(6));
  EXPECT_EQ(a.外格, std::optional<double>(0));
  EXPECT_EQ(a.總格, std::optional<double>(11));
  const tk::GridNumbers b = tk::sumGrids({threeHundred, "9007199254740992", "", ""}, "張", "1");
  EXPECT_EQ(b.天格, std::optional<double>(9007199254740992.0));
  EXPECT_EQ(b.外格, std::optional<double>(0));
  EXPECT_EQ(b.總格, std::optional<double>(9007199254740992.0));
}

TEST(Grids, StrokeItems) {
  EXPECT_EQ(tk::strokeItemNumber("1畫"), std::optional<int>(1));
  EXPECT_EQ(tk::strokeItemNumber("31畫"), std::optional<int>(31));
  for (const char* other : {"筆劃", "0畫", "32畫", "08畫", "8", ""}) {
    EXPECT_FALSE(tk::strokeItemNumber(QString::fromUtf8(other))) << other;
  }
}

}  // namespace
