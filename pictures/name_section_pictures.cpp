// The pictures of the name section: the word pictures of its image buttons and their stores (and the menu's
// settings button, whose stores the section holds), the red ring, and the radical table of the user's own
// characters.

#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "pictures/painting.h"
#include "pictures/sheet.h"

namespace tk::pictures {

using namespace detail;

namespace {

QImage drawSelectionRing(QSize size) {
  // Once round and a little past its start, slightly off the ellipse: the pen sets down just outside it and comes
  // back round to cross its start, flicking outwards as it lifts. The ringed button must show through: the cleared
  // ellipse holds a 93 x 22 button at (16, 24) with room to spare, and stays inside the stroke.
  constexpr double kPi = std::numbers::pi;
  return drawPenRing(size, {.radiusX = 60,
                            .radiusY = 31.2,
                            .start = kPi * 1.12,
                            .sweep = 2 * kPi * 1.15,
                            .wave3 = 0.8,
                            .phase3 = 0.7,
                            .wave5 = 0.4,
                            .phase5 = 2.1,
                            .setDownDrift = 1.2,
                            .liftDrift = 4.0,
                            .clearRadiusX = 57.5,
                            .clearRadiusY = 29.5});
}

// The face at the largest size up to the given one at which every text fits the width.
QFont fittingFont(const QFont& face, const QStringList& texts, double width) {
  QFont font = face;
  for (int pixels = face.pixelSize(); pixels > 8; --pixels) {
    font.setPixelSize(pixels);
    const QFontMetricsF metrics(font);
    if (std::all_of(texts.begin(), texts.end(),
                    [&](const QString& text) { return metrics.tightBoundingRect(text).width() <= width; })) {
      break;
    }
  }
  return font;
}

// Text centred by its ink, as drawCentredText draws it, in a bold made lighter than the one Qt makes up for a face
// without bold: the regular outline widened by a fraction of a pixel, so that dense characters (劃, 數) stay open.
void drawLightBoldText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font,
                       const QColor& colour) {
  const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
  const QPointF origin(std::round(box.center().x() - ink.center().x()),
                       std::round(box.center().y() - ink.center().y()));
  QPainterPath outline;
  outline.addText(origin, font, text);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(colour, font.pixelSize() / 40.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(colour);
  painter.drawPath(outline);
  painter.restore();
}

QImage drawRadicalTable(QSize size) {
  const int width = size.width();
  const int height = size.height();
  constexpr int kFrame = 2;
  constexpr int kDivider = 68;     // x of the rule between the columns
  constexpr int kHeadingEnd = 26;  // first row of the double rule under the headings
  constexpr int kRowsTop = 28;     // first pixel row of the table body
  constexpr int kMargin = 6;       // the least room between a text's ink and the rules beside it
  const double rowPitch = (height - kFrame - kRowsTop) / 10.0;

  QImage image = blankImage(size, palette::kPanelYellow);
  QPainter painter(&image);
  prepare(painter);

  static constexpr const char16_t* kRadicals[] = {u"氵(水)", u"忄(心)",   u"犭(犬)", u"扌(手)",   u"王(玉)旁",
                                                  u"艹(艸)", u"月(肉)旁", u"辶(辵)", u"阝(邑)右", u"阝(阜)左"};
  static constexpr const char16_t* kStrokes[] = {u"4", u"4", u"4", u"4", u"5", u"6", u"6", u"7", u"7", u"8"};
  QStringList radicals;
  for (const char16_t* radical : kRadicals) radicals << QString::fromUtf16(radical);

  const double leftWidth = kDivider - kFrame;
  const double rightWidth = width - kFrame - kDivider - 1;
  const QString leftTitle = QStringLiteral("部 首");
  const QString rightTitle = QStringLiteral("標準筆劃數");
  // One size for each column, the largest at which its widest text keeps its margins.
  const QFont headingFont =
      fittingFont(designFont(新細明體, pixelPoints(13)), {leftTitle, rightTitle}, rightWidth - 2 * kMargin);
  const QFont radicalFont = fittingFont(designFont(新細明體, pixelPoints(14)), radicals, leftWidth - 2 * kMargin);
  const QFont numberFont = designFont(新細明體, pixelPoints(16));
  drawLightBoldText(painter, QRectF(kFrame, kFrame, leftWidth, kHeadingEnd - kFrame), leftTitle, headingFont,
                    Qt::black);
  drawLightBoldText(painter, QRectF(kDivider + 1, kFrame, rightWidth, kHeadingEnd - kFrame), rightTitle, headingFont,
                    Qt::black);

  for (int i = 0; i < 10; ++i) {
    const int top = kRowsTop + static_cast<int>(std::lround(i * rowPitch));
    const int bottom = kRowsTop + static_cast<int>(std::lround((i + 1) * rowPitch));
    const double textHeight = bottom - top - (i < 9 ? 1 : 0);
    drawLightBoldText(painter, QRectF(kFrame, top, leftWidth, textHeight), radicals[i], radicalFont, Qt::black);
    drawLightBoldText(painter, QRectF(kDivider + 1, top, rightWidth, textHeight), QString::fromUtf16(kStrokes[i]),
                      numberFont, Qt::black);
  }

  painter.setRenderHint(QPainter::Antialiasing, false);
  for (int i = 1; i < 10; ++i) {
    const int top = kRowsTop + static_cast<int>(std::lround(i * rowPitch));
    painter.fillRect(kFrame, top - 1, width - 2 * kFrame, 1, palette::kDesignRed);
  }
  painter.fillRect(0, 0, width, kFrame, palette::kDesignRed);
  painter.fillRect(0, height - kFrame, width, kFrame, palette::kDesignRed);
  painter.fillRect(0, 0, kFrame, height, palette::kDesignRed);
  painter.fillRect(width - kFrame, 0, kFrame, height, palette::kDesignRed);
  painter.fillRect(kDivider, 0, 1, height, palette::kDesignRed);
  painter.fillRect(0, kHeadingEnd, width, 2, palette::kDesignRed);
  return image;
}

}  // namespace

PictureSheet nameSectionPictures() {
  const auto words = [](const char16_t* text, const QColor& colour) {
    return [text, colour](QSize s) { return drawWords(s, QString::fromUtf16(text), colour); };
  };
  const QColor black = palette::kText;
  const QColor red = palette::kWordRed;
  return {
      {QStringLiteral("男圖暗"), {58, 22}, words(u"男 性", black)},
      {QStringLiteral("男圖亮"), {58, 22}, words(u"男 性", red)},
      {QStringLiteral("女圖暗"), {58, 22}, words(u"女 性", black)},
      {QStringLiteral("女圖亮"), {58, 22}, words(u"女 性", red)},
      {QStringLiteral("選一黑"), {93, 22}, words(u"性格判斷", black)},
      {QStringLiteral("選一紅"), {93, 22}, words(u"性格判斷", red)},
      {QStringLiteral("選二黑"), {93, 22}, words(u"理數吉凶", black)},
      {QStringLiteral("選二紅"), {93, 22}, words(u"理數吉凶", red)},
      {QStringLiteral("選三黑"), {93, 22}, words(u"三才吉凶", black)},
      {QStringLiteral("選三紅"), {93, 22}, words(u"三才吉凶", red)},
      {QStringLiteral("選四黑"), {93, 22}, words(u"數理分析", black)},
      {QStringLiteral("選四紅"), {93, 22}, words(u"數理分析", red)},
      {QStringLiteral("新增圖黑"), {93, 22}, words(u"新增文字", black)},
      {QStringLiteral("新增圖紅"), {93, 22}, words(u"新增文字", red)},
      {QStringLiteral("說明圖黑"), {93, 21}, words(u"使用說明", black)},
      {QStringLiteral("說明圖紅"), {93, 21}, words(u"使用說明", red)},
      {QStringLiteral("男女選框"), {132, 72}, drawSelectionRing},
      {QStringLiteral("自訂文字.Image1"), {146, 274}, drawRadicalTable},
  };
}

}  // namespace tk::pictures
