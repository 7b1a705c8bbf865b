// The pictures of the numerology and personality panels: the seals, the pickers and their oval, and the 36 text
// pictures, each at the size its image takes in the design.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QImage>
#include <QRawFont>

#include "judgments/tables/personality_table.h"
#include "pictures/catalogue.h"
#include "pictures/fonts.h"

namespace {

using tk::pictures::picture;

const QColor kPanel(255, 250, 177);

QImage image(const QString& name) { return picture(name).toImage().convertToFormat(QImage::Format_ARGB32); }

bool isReddish(QRgb p) { return qAlpha(p) == 255 && qRed(p) > 120 && qGreen(p) < 90 && qBlue(p) < 90; }
bool isDark(QRgb p) { return qAlpha(p) == 255 && qRed(p) < 110 && qGreen(p) < 110 && qBlue(p) < 110; }

// Whether any pixel of the rectangle passes the test.
template <typename Test>
bool anyIn(const QImage& img, const QRect& area, Test test) {
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (test(img.pixel(x, y))) return true;
    }
  }
  return false;
}

TEST(NumerologyPictures, HaveTheDesignsSizes) {
  for (const char* name : {"五格黑一", "五格黑二", "五格黑三", "五格黑四", "五格黑五", "五格紅一", "五格紅二",
                           "五格紅三", "五格紅四", "五格紅五"}) {
    EXPECT_EQ(tk::pictures::size(QString::fromUtf8(name)), QSize(22, 47)) << name;
  }
  EXPECT_EQ(tk::pictures::size(QStringLiteral("五格選框")), QSize(54, 74));
  for (const char* name : {"理數吉圖", "理數半吉圖", "理數凶圖"}) {
    EXPECT_EQ(tk::pictures::size(QString::fromUtf8(name)), QSize(51, 50)) << name;
  }
}

// The grid's two characters one above the other, black in the normal picture, red in the hover picture.
TEST(NumerologyPictures, PickersStackTheGridsCharacters) {
  const char* const black[] = {"五格黑一", "五格黑二", "五格黑三", "五格黑四", "五格黑五"};
  const char* const red[] = {"五格紅一", "五格紅二", "五格紅三", "五格紅四", "五格紅五"};
  for (int i = 0; i < 5; ++i) {
    for (const char* name : {black[i], red[i]}) {
      SCOPED_TRACE(name);
      const QImage img = image(QString::fromUtf8(name));
      EXPECT_EQ(img.pixelColor(0, 0), kPanel);
      const bool hover = name == red[i];
      const auto ink = [hover](QRgb p) { return hover ? isReddish(p) : isDark(p); };
      EXPECT_FALSE(anyIn(img, img.rect(), [hover](QRgb p) { return hover ? isDark(p) : isReddish(p); }));
      // Ink in each half, and a clear row between the two characters.
      EXPECT_TRUE(anyIn(img, QRect(0, 0, 22, 22), ink));
      EXPECT_TRUE(anyIn(img, QRect(0, 25, 22, 22), ink));
      bool clearRow = false;
      for (int y = 20; y <= 26 && !clearRow; ++y) clearRow = !anyIn(img, QRect(0, y, 22, 1), ink);
      EXPECT_TRUE(clearRow);
    }
  }
}

// The oval lets the whole picker it rings (22 x 47, 240 twips right of and 180 below its corner) show through, and
// rings it with red on every side.
TEST(NumerologyPictures, OvalShowsThePickerItRings) {
  const QImage oval = image(QStringLiteral("五格選框"));
  const QRect picker(16, 12, 22, 47);
  for (int y = picker.top(); y <= picker.bottom(); ++y) {
    for (int x = picker.left(); x <= picker.right(); ++x) ASSERT_EQ(qAlpha(oval.pixel(x, y)), 0) << x << "," << y;
  }
  EXPECT_TRUE(anyIn(oval, QRect(0, 37, 16, 1), isReddish));
  EXPECT_TRUE(anyIn(oval, QRect(38, 37, 16, 1), isReddish));
  EXPECT_TRUE(anyIn(oval, QRect(27, 0, 1, 12), isReddish));
  EXPECT_TRUE(anyIn(oval, QRect(27, 59, 1, 15), isReddish));
  for (const QPoint corner : {QPoint(0, 0), QPoint(53, 0), QPoint(0, 73), QPoint(53, 73)}) {
    EXPECT_EQ(oval.pixelColor(corner), kPanel);
  }
}

// Red stamps on the panel yellow; the two characters of 半吉 stand side by side, a clear column between them.
TEST(NumerologyPictures, SealsAreRedStamps) {
  for (const char* name : {"理數吉圖", "理數半吉圖", "理數凶圖"}) {
    SCOPED_TRACE(name);
    const QImage img = image(QString::fromUtf8(name));
    EXPECT_EQ(img.pixelColor(0, 0), kPanel);
    EXPECT_FALSE(anyIn(img, img.rect(), isDark));
    EXPECT_TRUE(anyIn(img, QRect(20, 20, 11, 10), isReddish)) << "no character in the middle";
  }
  const QImage half = image(QStringLiteral("理數半吉圖"));
  const QRect field(9, 9, 33, 32);  // inside the stamp's border
  bool clearColumn = false;
  for (int x = 22; x <= 28 && !clearColumn; ++x)
    clearColumn = !anyIn(half, QRect(x, field.top(), 1, field.height()), isReddish);
  EXPECT_TRUE(clearColumn);
  EXPECT_TRUE(anyIn(half, QRect(field.left(), field.top(), 12, field.height()), isReddish));
  EXPECT_TRUE(anyIn(half, QRect(field.right() - 11, field.top(), 12, field.height()), isReddish));
}

// The full Kai face draws the texts, 爲 and 着 included, without falling back to another face.
TEST(PersonalityPictures, TheirFaceIsInstalledAndHoldsEveryCharacter) {
  const QFont font = tk::designFont(QStringLiteral("TW-Kai"), tk::pixelPoints(24));
  ASSERT_EQ(QFontInfo(font).family(), QStringLiteral("TW-Kai"));
  const QRawFont raw = QRawFont::fromFont(font);
  for (const tk::性格圖文& text : tk::性格圖文字()) {
    for (const QStringView line : text.行) {
      for (const QChar c : line) EXPECT_TRUE(raw.supportsCharacter(c)) << QString(c).toStdString();
    }
  }
}

TEST(PersonalityPictures, TextsAreOpaqueBlackWordsCutToTheirLines) {
  const struct {
    const char* name;
    int width, height;
  } sizes[] = {{"性格圖(2)", 694, 72},   {"性格圖(6)", 693, 46},   {"男性格圖(3)", 710, 23}, {"男性格圖(6)", 686, 73},
               {"男性格圖(7)", 422, 22}, {"女性格圖(3)", 302, 22}, {"女性格圖(4)", 733, 22}};
  for (const auto& s : sizes) EXPECT_EQ(tk::pictures::size(QString::fromUtf8(s.name)), QSize(s.width, s.height));

  for (const tk::性格圖文& text : tk::性格圖文字()) {
    const QString name = text.名.toString();
    SCOPED_TRACE(name.toStdString());
    const QImage img = image(name);
    ASSERT_FALSE(img.isNull());
    int lines = 0;
    for (const QStringView line : text.行) lines += !line.isEmpty();
    // Line by line 25 pixels apart (a little closer in a picture too low for that), about 22 high.
    EXPECT_NEAR(img.height(), (lines - 1) * 25 + 22, 1);
    int panelPixels = 0;
    for (int y = 0; y < img.height(); ++y) {
      for (int x = 0; x < img.width(); ++x) {
        const QRgb p = img.pixel(x, y);
        ASSERT_EQ(qAlpha(p), 255);
        EXPECT_FALSE(isReddish(p));
        panelPixels += QColor(p) == kPanel;
      }
    }
    EXPECT_GT(panelPixels, img.width() * img.height() / 2);
    // Ink in every line's band, and the lines reaching both edges.
    const int pitch = lines > 1 ? std::min(25, (img.height() - 22) / (lines - 1)) : 25;
    for (int i = 0; i < lines; ++i) EXPECT_TRUE(anyIn(img, QRect(0, i * pitch + 4, img.width(), 14), isDark)) << i;
    EXPECT_TRUE(anyIn(img, QRect(img.width() - 14, 0, 14, img.height()), isDark));
    EXPECT_TRUE(anyIn(img, QRect(0, 0, 6, img.height()), isDark));
  }
}

}  // namespace
