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
  const QPointF centre(size.width() / 2.0, size.height() / 2.0);
  QImage image = blankImage(size, palette::kPanelYellow);
  QPainter painter(&image);
  prepare(painter);

  // Once round and a little past its start, slightly off the ellipse: the pen sets down just outside it and comes
  // back round to cross its start, flicking outwards as it lifts. The ringed button must show through: the cleared
  // ellipse holds a 93 x 22 button at (16, 24) with room to spare, and stays inside the stroke.
  constexpr double kPi = std::numbers::pi;
  drawPenRing(painter, {.centre = centre,
                        .radiusX = 60,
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
  return image;
}

QImage drawRadicalTable(QSize size) {
  const int width = size.width();
  const int height = size.height();
  constexpr int kFrame = 2;
  constexpr int kDivider = 68;     // x of the rule between the columns
  constexpr int kHeadingEnd = 26;  // first row of the double rule under the headings
  constexpr int kRowsTop = 28;     // first pixel row of the table body
  const double rowPitch = (height - kFrame - kRowsTop) / 10.0;

  QImage image = blankImage(size, palette::kPanelYellow);
  QPainter painter(&image);
  prepare(painter);

  struct Row {
    const char* radical;
    const char* strokes;
  };
  static constexpr Row kRows[] = {
      {"氵(水)", "4"}, {"忄(心)", "4"},   {"犭(犬)", "4"}, {"扌(手)", "4"},   {"王(玉)旁", "5"},
      {"艹(艸)", "6"}, {"月(肉)旁", "6"}, {"辶(辵)", "7"}, {"阝(邑)右", "7"}, {"阝(阜)左", "8"},
  };

  const QFont headingFont = designFont(新細明體, pixelPoints(13), true);
  const QFont radicalFont = designFont(新細明體, pixelPoints(14), true);
  const QFont numberFont = designFont(新細明體, pixelPoints(16), true);
  const QRectF leftHeading(kFrame, kFrame, kDivider - kFrame, kHeadingEnd - kFrame);
  const QRectF rightHeading(kDivider + 1, kFrame, width - kFrame - kDivider - 1, kHeadingEnd - kFrame);
  drawCentredText(painter, leftHeading, QStringLiteral("部 首"), headingFont, Qt::black);
  drawCentredText(painter, rightHeading, QStringLiteral("標準筆劃數"), headingFont, Qt::black);

  painter.setRenderHint(QPainter::Antialiasing, false);
  for (int i = 0; i < 10; ++i) {
    const int top = kRowsTop + static_cast<int>(std::lround(i * rowPitch));
    const int bottom = kRowsTop + static_cast<int>(std::lround((i + 1) * rowPitch));
    if (i > 0) painter.fillRect(kFrame, top - 1, width - 2 * kFrame, 1, palette::kDesignRed);
    const double textTop = top;
    const double textHeight = bottom - top - (i < 9 ? 1 : 0);
    drawCentredText(painter, QRectF(kFrame, textTop, kDivider - kFrame, textHeight),
                    QString::fromUtf8(kRows[i].radical), radicalFont, Qt::black);
    drawCentredText(painter, QRectF(kDivider + 1, textTop, width - kFrame - kDivider - 1, textHeight),
                    QString::fromUtf8(kRows[i].strokes), numberFont, Qt::black);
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
