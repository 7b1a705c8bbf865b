// The pictures of the numerology panel: the grid pickers in their two looks, the oval that rings the chosen one, and
// the verdict seals.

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

// A picker: the grid's two characters one above the other, each centred in its half.
QImage drawPicker(QSize size, const QString& grid, const QColor& colour) {
  QImage image = blankImage(size, palette::kPanelYellow);
  QPainter painter(&image);
  prepare(painter);
  const QFont font = designFont(標楷體, pixelPoints(19), FontWeight::Bold);
  const qreal half = size.height() / 2.0;
  drawCentredText(painter, QRectF(0, 1, size.width(), half - 1), grid.left(1), font, colour);
  drawCentredText(painter, QRectF(0, half, size.width(), half - 1), grid.mid(1, 1), font, colour);
  return image;
}

// The oval around a picker: one hand-drawn stroke round an upright ellipse, transparent inside so that the picker
// shows through, the panel yellow outside.
QImage drawPickerOval(QSize size) {
  // Once round and a little past the start, slightly uneven, thin where the pen sets down and lifts; the end of the
  // stroke drifts outwards, past its start, as a quick circling does. The ringed picker (22 x 47 at 16, 12) must
  // show whole: the cleared ellipse holds it, inside the stroke.
  constexpr double kPi = std::numbers::pi;
  return drawPenRing(size, {.radiusX = 23.0,
                            .radiusY = 32.6,
                            .start = -kPi * 0.62,
                            .sweep = 2 * kPi * 1.12,
                            .steps = 200,
                            .wave3 = 0.5,
                            .phase3 = 1.1,
                            .wave5 = 0.3,
                            .phase5 = 0.4,
                            .setDownDrift = 0.8,
                            .liftDrift = 2.4,
                            .liftFrom = 0.86,
                            .acrossPart = 0.6,
                            .upPart = 0.8,
                            .thinHalfWidth = 0.4,
                            .fullHalfWidth = 1.0,
                            .clearRadiusX = 21.5,
                            .clearRadiusY = 32.0});
}

// A seal: a small red stamp, its border a little worn at the corners, with the verdict's characters filling it; two
// of them stand side by side as tall narrow characters, as a seal cutter sets them.
QImage drawSeal(QSize size, const QString& words) {
  QImage image = blankImage(size, palette::kPanelYellow);
  QPainter painter(&image);
  prepare(painter);
  const QColor red = palette::kDesignRed;
  const QRectF stamp = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(3.5, 3, -3.5, -3);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(red, 3));
  painter.drawRoundedRect(stamp, 4, 4);

  const qsizetype count = words.size();
  const QRectF field = stamp.adjusted(count > 1 ? 4.5 : 6, 5, count > 1 ? -4.5 : -6, -5);
  const qreal gap = 5;
  const qreal cellWidth = (field.width() - gap * (count - 1)) / count;
  const QFont font = designFont(標楷體, pixelPoints(40), FontWeight::Bold);
  painter.setPen(QPen(red, 0.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(red);
  for (qsizetype i = 0; i < count; ++i) {
    // The glyph's outline, stretched to fill its cell: seal characters fill their square, not a line of text.
    QPainterPath glyph;
    glyph.addText(0, 0, font, words.mid(i, 1));
    const QRectF ink = glyph.boundingRect();
    const QRectF cell(field.left() + i * (cellWidth + gap), field.top(), cellWidth, field.height());
    QTransform fit;
    fit.translate(cell.left(), cell.top());
    fit.scale(cell.width() / ink.width(), cell.height() / ink.height());
    fit.translate(-ink.left(), -ink.top());
    painter.drawPath(fit.map(glyph));
  }
  return image;
}

}  // namespace

PictureSheet numerologyPictures() {
  const auto picker = [](const char16_t* grid, const QColor& colour) {
    return [grid, colour](QSize s) { return drawPicker(s, QString::fromUtf16(grid), colour); };
  };
  const auto seal = [](const char16_t* words) {
    return [words](QSize s) { return drawSeal(s, QString::fromUtf16(words)); };
  };
  const QColor black = palette::kText;
  const QColor red = palette::kWordRed;
  const QSize pickerSize(22, 47);
  const QSize sealSize(51, 50);
  return {
      {QStringLiteral("五格黑一"), pickerSize, picker(u"天格", black)},
      {QStringLiteral("五格黑二"), pickerSize, picker(u"人格", black)},
      {QStringLiteral("五格黑三"), pickerSize, picker(u"地格", black)},
      {QStringLiteral("五格黑四"), pickerSize, picker(u"總格", black)},
      {QStringLiteral("五格黑五"), pickerSize, picker(u"外格", black)},
      {QStringLiteral("五格紅一"), pickerSize, picker(u"天格", red)},
      {QStringLiteral("五格紅二"), pickerSize, picker(u"人格", red)},
      {QStringLiteral("五格紅三"), pickerSize, picker(u"地格", red)},
      {QStringLiteral("五格紅四"), pickerSize, picker(u"總格", red)},
      {QStringLiteral("五格紅五"), pickerSize, picker(u"外格", red)},
      {QStringLiteral("五格選框"), {54, 74}, drawPickerOval},
      {QStringLiteral("理數吉圖"), sealSize, seal(u"吉")},
      {QStringLiteral("理數半吉圖"), sealSize, seal(u"半吉")},
      {QStringLiteral("理數凶圖"), sealSize, seal(u"凶")},
  };
}

}  // namespace tk::pictures
