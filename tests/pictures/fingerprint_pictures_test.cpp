// The pictures of the fingerprint tab: their sizes, the exact grid of the reading's table, the pattern cards, and
// the fingertips lying on the fingers of their hands.
#include <gtest/gtest.h>

#include <QImage>
#include <QSet>

#include "pictures/catalogue.h"

namespace {

using tk::pictures::picture;

const QColor kPanel(255, 250, 177);
const QColor kRed(192, 0, 0);

QImage image(const QString& name) { return picture(name).toImage().convertToFormat(QImage::Format_ARGB32); }

bool isReddish(QRgb pixel) {
  return qAlpha(pixel) > 100 && qRed(pixel) > 150 && qGreen(pixel) < 120 && qBlue(pixel) < 120;
}
bool isDark(QRgb pixel) { return qAlpha(pixel) > 200 && qRed(pixel) < 90 && qGreen(pixel) < 90 && qBlue(pixel) < 90; }

int count(const QImage& img, const QRect& area, bool (*test)(QRgb)) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) n += test(img.pixel(x, y));
  }
  return n;
}

// The fingertip images' rectangles on their hands, thumb first, in pixels.
const QRect kMaleFingers[] = {
    {160, 160, 69, 51}, {232, 32, 37, 57}, {296, 0, 45, 73}, {368, 24, 45, 65}, {424, 96, 37, 57}};
const QRect kFemaleFingers[] = {
    {400, 160, 65, 57}, {352, 32, 41, 61}, {288, 0, 41, 73}, {216, 24, 41, 65}, {164, 96, 37, 57}};

QString store(bool female, bool whorl, int finger) {
  return QString::fromUtf16(female ? u"女" : u"男") + QString::fromUtf16(whorl ? u"圓圖(%1)" : u"流圖(%1)").arg(finger);
}

TEST(FingerprintPictures, HaveTheSizesOfTheirImages) {
  QList<std::pair<QString, QSize>> expected = {
      {QStringLiteral("指紋分析窗.Image5"), {48, 23}}, {QStringLiteral("指紋分析窗.Image6"), {72, 23}},
      {QStringLiteral("指紋選圖"), {132, 64}},         {QStringLiteral("男性指紋"), {493, 234}},
      {QStringLiteral("女性指紋"), {493, 234}},        {QStringLiteral("指紋解說表"), {747, 211}},
  };
  for (int i = 0; i <= 10; ++i) expected.push_back({QStringLiteral("指紋選項(%1)").arg(i), {58, 79}});
  for (const bool female : {false, true}) {
    for (int finger = 1; finger <= 5; ++finger) {
      const QSize size = (female ? kFemaleFingers : kMaleFingers)[finger - 1].size();
      for (const bool whorl : {true, false}) expected.push_back({store(female, whorl, finger), size});
    }
  }
  for (const auto& [name, size] : expected) {
    SCOPED_TRACE(name.toStdString());
    ASSERT_TRUE(tk::pictures::contains(name));
    EXPECT_EQ(tk::pictures::size(name), size);
  }
}

// The red lines fall exactly on their pixels: the labels of the reading are placed by them.
TEST(FingerprintPictures, ReadingTableHasItsExactGridAndBlackHeadings) {
  const QImage table = image(QStringLiteral("指紋解說表"));
  ASSERT_EQ(table.size(), QSize(747, 211));
  const QList<int> ruleRows = {29, 30, 80, 81, 116, 117, 152, 153, 180, 181};
  const auto isLine = [&](int x, int y) {
    const bool border = x < 3 || x > 743 || y < 3 || y > 207;
    return border || x == 56 || x == 57 || ruleRows.contains(y);
  };
  int wrong = 0;
  for (int y = 0; y < 211; ++y) {
    for (int x = 0; x < 747; ++x) {
      const QColor c = table.pixelColor(x, y);
      if (isLine(x, y)) {
        wrong += c != kRed;
      } else if (x > 57) {
        wrong += c != kPanel;  // the text column is empty
      }
    }
  }
  EXPECT_EQ(wrong, 0);
  // Each row has its heading in the heading column, in black, clear of the rules.
  const int tops[] = {3, 31, 82, 118, 154, 182};
  const int bottoms[] = {28, 79, 115, 151, 179, 207};
  for (int row = 0; row < 6; ++row) {
    SCOPED_TRACE(row);
    const QRect column(3, tops[row], 53, bottoms[row] - tops[row] + 1);
    EXPECT_GT(count(table, column, isDark), 40);
    EXPECT_EQ(count(table, column, isReddish), 0);
    for (int x = column.left(); x <= column.right(); ++x) {
      EXPECT_EQ(table.pixelColor(x, column.top()), kPanel);
      EXPECT_EQ(table.pixelColor(x, column.bottom()), kPanel);
    }
  }
}

TEST(FingerprintPictures, PatternCardsAreFingertipsWithRedRidges) {
  QSet<QByteArray> drawn;
  for (int i = 0; i <= 10; ++i) {
    SCOPED_TRACE(i);
    const QImage card = image(QStringLiteral("指紋選項(%1)").arg(i));
    // A white ground round a black outline; the ridges red, inside it.
    EXPECT_EQ(card.pixelColor(0, 0), QColor(Qt::white));
    EXPECT_EQ(card.pixelColor(57, 0), QColor(Qt::white));
    EXPECT_GT(count(card, QRect(0, 0, 8, 79), isDark), 40);   // the left side of the outline
    EXPECT_GT(count(card, QRect(50, 0, 8, 79), isDark), 40);  // the right side
    EXPECT_GT(count(card, QRect(8, 6, 42, 60), isReddish), 400);
    EXPECT_EQ(count(card, QRect(0, 0, 5, 79), isReddish), 0);
    EXPECT_EQ(count(card, QRect(0, 72, 58, 7), isReddish), 0);  // nothing below the crease
    drawn.insert(QByteArray(reinterpret_cast<const char*>(card.constBits()), card.sizeInBytes()));
  }
  EXPECT_EQ(drawn.size(), 11);
}

// Each fingertip, placed at its finger's image, lies on the drawn finger: every red pixel over the hand's skin.
// A whorl differs from a loop, and the ground around the pad stays clear so the hand shows through.
TEST(FingerprintPictures, FingertipsLieOnTheFingersOfTheirHands) {
  for (const bool female : {false, true}) {
    const QImage hand = image(female ? QStringLiteral("女性指紋") : QStringLiteral("男性指紋"));
    for (int finger = 1; finger <= 5; ++finger) {
      const QRect place = (female ? kFemaleFingers : kMaleFingers)[finger - 1];
      const QImage whorl = image(store(female, true, finger));
      const QImage loop = image(store(female, false, finger));
      EXPECT_NE(whorl, loop);
      for (const QImage& tip : {whorl, loop}) {
        SCOPED_TRACE(QStringLiteral("%1 finger %2").arg(female ? "female" : "male").arg(finger).toStdString());
        EXPECT_EQ(qAlpha(tip.pixel(0, 0)), 0);
        EXPECT_EQ(qAlpha(tip.pixel(tip.width() - 1, tip.height() - 1)), 0);
        int red = 0;
        int offHand = 0;
        for (int y = 0; y < tip.height(); ++y) {
          for (int x = 0; x < tip.width(); ++x) {
            if (!isReddish(tip.pixel(x, y))) continue;
            ++red;
            offHand += qAlpha(hand.pixel(place.topLeft() + QPoint(x, y))) < 255;
          }
        }
        EXPECT_GT(red, tip.width() * tip.height() / 8);
        EXPECT_EQ(offHand, 0);
      }
    }
  }
}

// At the top left of each hand a red whorl and a red loop stand over their words; the hand itself stays clear of
// the legend and of the hint at the bottom left.
TEST(FingerprintPictures, HandsCarryTheirLegend) {
  for (const QString& name : {QStringLiteral("男性指紋"), QStringLiteral("女性指紋")}) {
    SCOPED_TRACE(name.toStdString());
    const QImage hand = image(name);
    EXPECT_GT(count(hand, QRect(10, 5, 50, 56), isReddish), 150);  // the whorl
    EXPECT_GT(count(hand, QRect(80, 5, 50, 56), isReddish), 150);  // the loop
    EXPECT_GT(count(hand, QRect(10, 62, 50, 62), isDark), 60);     // 此紋爲 渦紋
    EXPECT_GT(count(hand, QRect(80, 62, 50, 62), isDark), 60);     // 其他爲 流線紋
    EXPECT_EQ(count(hand, QRect(0, 200, 150, 34), [](QRgb p) { return qAlpha(p) > 0; }), 0);
  }
}

}  // namespace
