#include "pictures/catalogue.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QSet>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <string>

#include "pictures/fonts.h"

namespace {

using tk::pictures::picture;

const QColor kPanel(255, 250, 177);

QImage image(const QString& name, qreal ratio = 1) {
  return picture(name, ratio).toImage().convertToFormat(QImage::Format_ARGB32);
}

bool isReddish(QRgb pixel) { return qRed(pixel) > 120 && qGreen(pixel) < 90 && qBlue(pixel) < 90; }

// The bounding box of the pixels that differ from the background colour.
QRect inkBounds(const QImage& img, QRgb background) {
  QRect bounds;
  for (int y = 0; y < img.height(); ++y) {
    for (int x = 0; x < img.width(); ++x) {
      if (img.pixel(x, y) != background) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

// Every entry is drawn at the size it declares (which images take without drawing), is not blank, and is drawn
// once; for a screen of twice the density it has twice the pixels each way and the same size on the screen, and is
// drawn once more.
TEST(PictureCatalogue, EveryEntryIsDrawnAtItsSizeAndCached) {
  const QStringList names = tk::pictures::names();
  EXPECT_EQ(QSet<QString>(names.begin(), names.end()).size(), names.size());
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    const QSize size = tk::pictures::size(name);
    qint64 otherRatio = 0;
    for (const qreal ratio : {1.0, 2.0}) {
      SCOPED_TRACE(ratio);
      const QPixmap first = picture(name, ratio);
      ASSERT_FALSE(first.isNull());
      EXPECT_EQ(first.size(), size * ratio);
      EXPECT_EQ(first.devicePixelRatio(), ratio);
      EXPECT_EQ(first.deviceIndependentSize(), QSizeF(size));
      EXPECT_EQ(picture(name, ratio).cacheKey(), first.cacheKey());
      EXPECT_NE(first.cacheKey(), otherRatio);
      otherRatio = first.cacheKey();
      const QImage img = first.toImage();
      bool varied = false;
      for (int y = 0; y < img.height() && !varied; ++y) {
        for (int x = 0; x < img.width() && !varied; ++x) varied = img.pixel(x, y) != img.pixel(0, 0);
      }
      EXPECT_TRUE(varied) << "blank";
    }
    EXPECT_EQ(picture(name).cacheKey(), picture(name, 1).cacheKey());
  }
}

double grey(QRgb pixel) { return qGray(pixel); }

// How sharp a picture's edges are: the squared steps of grey between neighbouring pixels, summed. A blurred edge
// takes the same rise in more, smaller steps.
double edgeEnergy(const QImage& img) {
  double energy = 0;
  for (int y = 0; y + 1 < img.height(); ++y) {
    for (int x = 0; x + 1 < img.width(); ++x) {
      const double here = grey(img.pixel(x, y));
      energy += std::pow(grey(img.pixel(x + 1, y)) - here, 2) + std::pow(grey(img.pixel(x, y + 1)) - here, 2);
    }
  }
  return energy;
}

// For a screen of twice the density a picture is drawn anew at its pixels, as sharp as the text beside it, not
// the picture of the normal screen enlarged: the words of a button have detail within the squares of four pixels
// that stand for one of the design's, differ from their smooth enlargement, and their strokes rise in fewer, steeper
// steps than in it.
TEST(PictureCatalogue, PictureForADoubleDensityScreenIsDrawnAtItsPixels) {
  const QString name = QStringLiteral("選一黑");
  const QPixmap sharp = picture(name, 2);
  EXPECT_EQ(sharp.size(), QSize(186, 44));
  EXPECT_EQ(sharp.deviceIndependentSize(), QSizeF(93, 22));
  const QImage drawn = sharp.toImage().convertToFormat(QImage::Format_ARGB32);
  const QImage enlarged = image(name)
                              .scaled(186, 44, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                              .convertToFormat(QImage::Format_ARGB32);
  int unevenSquares = 0;
  for (int y = 0; y < drawn.height(); y += 2) {
    for (int x = 0; x < drawn.width(); x += 2) {
      const QRgb corner = drawn.pixel(x, y);
      unevenSquares +=
          drawn.pixel(x + 1, y) != corner || drawn.pixel(x, y + 1) != corner || drawn.pixel(x + 1, y + 1) != corner;
    }
  }
  EXPECT_GT(unevenSquares, 200);
  int differing = 0;
  for (int y = 0; y < drawn.height(); ++y) {
    for (int x = 0; x < drawn.width(); ++x) {
      differing += std::abs(grey(drawn.pixel(x, y)) - grey(enlarged.pixel(x, y))) > 60;
    }
  }
  EXPECT_GT(differing, 400);
  EXPECT_GT(edgeEnergy(drawn), 2.5 * edgeEnergy(enlarged));
}

TEST(PictureCatalogue, UnknownNamesGiveNullPictures) {
  for (const char* name : {"", "網頁選擇(3)", "男圖", "Image1", "選一黑 "}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(tk::pictures::contains(QString::fromUtf8(name)));
    EXPECT_TRUE(picture(QString::fromUtf8(name)).isNull());
  }
}

TEST(PictureCatalogue, DesignFontsResolveToTheArPlFontsAndDraw爲) {
  EXPECT_EQ(QFontInfo(tk::designFont(tk::標楷體, 12)).family(), QStringLiteral("AR PL UKai TW"));
  EXPECT_EQ(QFontInfo(tk::designFont(tk::新細明體, 12)).family(), QStringLiteral("AR PL UMing TW"));
  EXPECT_EQ(tk::designFont(tk::新細明體, 12).pixelSize(), 16);
  EXPECT_EQ(tk::designFont(tk::標楷體, tk::pixelPoints(18)).pixelSize(), 18);
  // The AR PL faces lack 爲: Qt's fallback must find it in a face that has it, in both design faces.
  for (const QString& face : {tk::標楷體, tk::新細明體}) {
    QTextLayout layout(QStringLiteral("修爲"), tk::designFont(face, 12));
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int glyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
      for (const quint32 index : run.glyphIndexes()) {
        EXPECT_NE(index, 0u) << run.rawFont().familyName().toStdString();
        ++glyphs;
      }
    }
    EXPECT_EQ(glyphs, 2);
  }
}

// How dark a pixel reads over white: its alpha times the darkness of its colour, 0 to 1.
double darkness(QRgb pixel) { return qAlpha(pixel) / 255.0 * (255 - qGray(pixel)) / 255.0; }

// The dark pixels of an area of the image (in its own pixels), cut to their bounding box: the shape of the words
// there, whatever ground lies beneath them.
QImage inkShape(const QImage& img, const QRect& area) {
  QRect bounds;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      if (darkness(img.pixel(x, y)) > 0.5) bounds |= QRect(x, y, 1, 1);
    }
  }
  QImage shape(bounds.size(), QImage::Format_Grayscale8);
  for (int y = 0; y < bounds.height(); ++y) {
    for (int x = 0; x < bounds.width(); ++x) {
      shape.setPixel(x, y, darkness(img.pixel(bounds.topLeft() + QPoint(x, y))) > 0.5 ? 0xffffffff : 0xff000000);
    }
  }
  return shape;
}

// The words drawn alone in the font, black on the ground, for a screen of the ratio.
QImage drawnAlone(const QString& words, const QFont& font, qreal ratio, const QColor& ground) {
  const QSize size(static_cast<int>(words.size()) * font.pixelSize() + 8, font.pixelSize() * 2);
  QImage img(size * ratio, QImage::Format_ARGB32);
  img.setDevicePixelRatio(ratio);
  img.fill(ground);
  QPainter painter(&img);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QPointF(4, font.pixelSize()), words);
  return img;
}

// The pixels in which two shapes differ, laid over each other at their top left corners; a pixel of one shape
// beyond the other's counts.
int differingPixels(const QImage& a, const QImage& b) {
  int differing = 0;
  for (int y = 0; y < std::max(a.height(), b.height()); ++y) {
    for (int x = 0; x < std::max(a.width(), b.width()); ++x) {
      const bool inA = a.rect().contains(x, y) && qGray(a.pixel(x, y)) > 128;
      const bool inB = b.rect().contains(x, y) && qGray(b.pixel(x, y)) > 128;
      differing += inA != inB;
    }
  }
  return differing;
}

// The AR PL Kai face lacks 爲, which a lighter and smaller Kai design would stand in for among its neighbours: the
// pictures whose words hold one draw all their words in the full Kai face, the title as much as 爲 and the
// characters beside it. Their ink is the full Kai face's own, to a pixel in fifty; in the AR PL face one in ten
// or more would differ.
TEST(PictureCatalogue, WordsBesideAGlyphTheArPlKaiLacksAreInTheFullKaiFace) {
  const struct {
    const char* picture;
    QRect area;  // in the design's pixels, holding these words alone
    const char* words;
    int pixels;
    tk::FontWeight weight;
  } cases[] = {
      {"Image11", {120, 4, 140, 28}, "百份比分析圖", 18, tk::FontWeight::Bold},  // the title
      {"Image11", {404, 214, 40, 24}, "修爲", 15, tk::FontWeight::Regular},      // in the legend
      {"Image11", {24, 182, 34, 22}, "修爲", 15, tk::FontWeight::Regular},       // beside its slice
      {"男性指紋", {38, 84, 20, 20}, "紋", 18, tk::FontWeight::Regular},         // the column 此紋爲
      {"女性指紋", {108, 84, 20, 20}, "他", 18, tk::FontWeight::Regular},        // the column 其他爲
  };
  for (const auto& c : cases) {
    for (const qreal ratio : {1.0, 2.0}) {
      SCOPED_TRACE(std::string(c.picture) + " " + c.words + " at ratio " + std::to_string(ratio));
      const QImage drawing = image(QString::fromUtf8(c.picture), ratio);
      const QRect area(c.area.topLeft() * ratio, c.area.size() * ratio);
      const QImage drawn = inkShape(drawing, area);
      ASSERT_FALSE(drawn.isNull());
      const QFont fullKai = tk::designFont(QStringLiteral("TW-Kai"), tk::pixelPoints(c.pixels), c.weight);
      const QImage alone = drawnAlone(QString::fromUtf8(c.words), fullKai, ratio, drawing.pixelColor(area.topLeft()));
      EXPECT_LE(differingPixels(drawn, inkShape(alone, alone.rect())), drawn.width() * drawn.height() / 50);
    }
  }
}

TEST(PictureCatalogue, WordPicturesAreBlackOrRedAndCentred) {
  const struct {
    const char *black, *red;
  } pairs[] = {{"男圖暗", "男圖亮"}, {"女圖暗", "女圖亮"}, {"選一黑", "選一紅"},     {"選二黑", "選二紅"},
               {"選三黑", "選三紅"}, {"選四黑", "選四紅"}, {"新增圖黑", "新增圖紅"}, {"說明圖黑", "說明圖紅"}};
  for (const auto& pair : pairs) {
    for (const char* name : {pair.black, pair.red}) {
      SCOPED_TRACE(name);
      const QImage img = image(QString::fromUtf8(name));
      EXPECT_EQ(img.pixelColor(0, 0), kPanel);
      int red = 0;
      for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) red += isReddish(img.pixel(x, y));
      }
      if (name == pair.black) {
        EXPECT_EQ(red, 0);
      } else {
        EXPECT_GT(red, 20);
      }
      // The words fit with a margin on every side and sit in the middle.
      const QRect ink = inkBounds(img, kPanel.rgb());
      ASSERT_TRUE(ink.isValid());
      EXPECT_GE(ink.left(), 2);
      EXPECT_GE(ink.top(), 1);
      EXPECT_LE(ink.right(), img.width() - 3);
      EXPECT_LE(ink.bottom(), img.height() - 2);
      EXPECT_LE(std::abs(ink.left() - (img.width() - 1 - ink.right())), 2);
      EXPECT_LE(std::abs(ink.top() - (img.height() - 1 - ink.bottom())), 2);
    }
  }
}

TEST(PictureCatalogue, RingShowsTheButtonsItSurrounds) {
  const QImage ring = image(QStringLiteral("男女選框"));
  EXPECT_EQ(qAlpha(ring.pixel(66, 36)), 0);
  for (const QPoint corner : {QPoint(0, 0), QPoint(131, 0), QPoint(0, 71), QPoint(131, 71)}) {
    EXPECT_EQ(ring.pixelColor(corner), kPanel);
  }
  // The widest button it rings, 93 x 22 at (16, 24), must be seen whole through the ellipse.
  for (int y = 24; y < 46; ++y) {
    for (int x = 16; x < 109; ++x) ASSERT_EQ(qAlpha(ring.pixel(x, y)), 0) << x << "," << y;
  }
  // The stroke is red, left and right of the button.
  const auto redBetween = [&](int from, int to) {
    bool found = false;
    for (int x = from; x < to; ++x) found |= isReddish(ring.pixel(x, 36));
    return found;
  };
  EXPECT_TRUE(redBetween(0, 16));
  EXPECT_TRUE(redBetween(109, 132));
}

TEST(PictureCatalogue, EndButtonLooksFillTheTopRightHalfAndDiffer) {
  const QImage raised = image(QStringLiteral("縮小圖凸"));
  const QImage pressed = image(QStringLiteral("縮小圖凹"));
  EXPECT_NE(raised, pressed);
  for (const QImage& look : {raised, pressed}) {
    EXPECT_EQ(qAlpha(look.pixel(2, 27)), 0);
    EXPECT_EQ(qAlpha(look.pixel(27, 2)), 255);
    EXPECT_GT(qBlue(look.pixel(25, 18)), qRed(look.pixel(25, 18)) + 60);
  }
}

// Each overlay is the chooser's own pixels but for its circle, also for a screen of twice the density, where it is
// cut from the chooser in the chooser's own pixels.
TEST(PictureCatalogue, ChooserOverlaysCoverTheBackgroundExceptTheirCircle) {
  for (const int ratio : {1, 2}) {
    SCOPED_TRACE(ratio);
    const QImage background = image(QStringLiteral("Image2(2)"), ratio);
    const QPoint places[] = {{16, 6}, {16, 24}, {16, 42}};
    const QRect circle(2 * ratio, 2 * ratio, 14 * ratio,
                       14 * ratio);  // around the circle of an overlay, in its own pixels
    for (int i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      const QImage overlay = image(QStringLiteral("網頁選擇(%1)").arg(i), ratio);
      int differing = 0;
      int redInOverlay = 0;
      int redBeneath = 0;
      for (int y = 0; y < overlay.height(); ++y) {
        for (int x = 0; x < overlay.width(); ++x) {
          const QRgb above = overlay.pixel(x, y);
          const QRgb beneath = background.pixel(places[i] * ratio + QPoint(x, y));
          EXPECT_EQ(qAlpha(above), 255);
          if (!circle.contains(x, y)) differing += above != beneath;
          redInOverlay += isReddish(above);
          redBeneath += isReddish(beneath);
        }
      }
      EXPECT_EQ(differing, 0);
      EXPECT_EQ(redInOverlay, 0);
      EXPECT_GT(redBeneath, 10);
    }
  }
}

}  // namespace
