// The pictures of the main window, the name section and the user's own characters.

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "pictures/drawings.h"
#include "pictures/painting.h"

namespace tk::pictures::detail {

QImage drawWindowIcon() {
  QImage image = blankImage(32, 32);
  QPainter painter(&image);
  prepare(painter);
  QLinearGradient face(0, 0, 32, 32);
  face.setColorAt(0, QColor(255, 252, 210));
  face.setColorAt(1, QColor(240, 220, 130));
  painter.setPen(QPen(QColor(150, 98, 0), 1.5));
  painter.setBrush(face);
  painter.drawRoundedRect(QRectF(0.75, 0.75, 30.5, 30.5), 5, 5);
  // Good fortune above, ill fortune below, each taking most of the icon's height so they read at 32 pixels.
  // At this size drawn text looks faint; the glyphs' outlines, filled and traced with a pen, stand out better.
  const QFont font = designFont(kKai, 16, false);
  const auto heavyGlyph = [&](const QRectF& box, const QString& glyph, const QColor& colour) {
    QPainterPath path;
    path.addText(0, 0, font, glyph);
    path.translate(box.center() - path.boundingRect().center());
    painter.setPen(QPen(colour, 0.9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(colour);
    painter.drawPath(path);
  };
  heavyGlyph(QRectF(2, 2, 15, 15), QStringLiteral("吉"), QColor(196, 0, 0));
  heavyGlyph(QRectF(15, 15, 15, 15), QStringLiteral("凶"), QColor(20, 20, 20));
  return image;
}

QImage drawEndButton(bool pressed) {
  QImage image = blankImage(30, 30);
  QPainter painter(&image);
  prepare(painter);
  const QPolygonF triangle{QPointF(0, 0), QPointF(30, 0), QPointF(30, 30)};
  QLinearGradient fill(30, 0, 10, 20);
  fill.setColorAt(0, QColor(60, 120, 235));
  fill.setColorAt(1, QColor(10, 50, 165));
  painter.setPen(Qt::NoPen);
  painter.setBrush(fill);
  painter.drawPolygon(triangle);

  // The bevel: light along the top edge, dark along the slanted edge. Pressed, it moves a pixel down and right,
  // and a dark line along the top and right edges makes the button look pushed in.
  const qreal shift = pressed ? 1 : 0;
  painter.setClipPath([&] {
    QPainterPath clip;
    clip.addPolygon(triangle);
    return clip;
  }());
  painter.setBrush(QColor(160, 200, 255));
  painter.drawPolygon(
      QPolygonF{QPointF(1 + shift, shift), QPointF(30, shift), QPointF(30, 2 + shift), QPointF(3 + shift, 2 + shift)});
  painter.setBrush(QColor(5, 25, 100));
  painter.drawPolygon(QPolygonF{QPointF(shift, shift), QPointF(30, 30), QPointF(27, 30), QPointF(shift, 2.8 + shift)});
  if (pressed) {
    painter.setBrush(QColor(5, 25, 100));
    painter.drawRect(QRectF(0, 0, 30, 1));
    painter.drawRect(QRectF(29, 0, 1, 30));
  }
  painter.setClipping(false);

  painter.setBrush(Qt::white);
  painter.drawRect(QRectF(15 + shift, 7 + shift, 10, 3));
  return image;
}

QImage drawCloseButton() {
  QImage image = blankImage(21, 21, QColor(210, 20, 20));
  QPainter painter(&image);
  prepare(painter);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(QColor(130, 0, 0));
  painter.drawRect(0, 0, 20, 20);
  painter.setPen(QColor(240, 110, 110));
  painter.drawLine(1, 1, 19, 1);
  painter.drawLine(1, 1, 1, 19);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap));
  painter.drawLine(QPointF(6, 6), QPointF(15, 15));
  painter.drawLine(QPointF(15, 6), QPointF(6, 15));
  return image;
}

QImage drawWords(int width, int height, const QString& words, const QColor& colour) {
  QImage image = blankImage(width, height, kPanelColour);
  QPainter painter(&image);
  prepare(painter);
  drawCentredText(painter, QRectF(0, 0, width, height), words, designFont(kKai, 18, true), colour);
  return image;
}

QImage drawSelectionRing() {
  constexpr int kWidth = 132;
  constexpr int kHeight = 72;
  const QPointF centre(kWidth / 2.0, kHeight / 2.0);
  QImage image = blankImage(kWidth, kHeight, kPanelColour);
  QPainter painter(&image);
  prepare(painter);

  // The ringed button must show through: clear an ellipse that holds a 93 x 22 button at (16, 24) with room to
  // spare, and stay inside the pen stroke drawn around it.
  painter.setCompositionMode(QPainter::CompositionMode_Clear);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.drawEllipse(centre, 57.5, 29.5);
  painter.setCompositionMode(QPainter::CompositionMode_SourceOver);

  // A single pen stroke that goes once round and a little past its start, slightly off the ellipse, thin at its
  // ends and fuller in the middle, as a quick circling by hand looks.
  constexpr double kPi = std::numbers::pi;
  constexpr int kSteps = 240;
  const double start = kPi * 1.12;
  const double sweep = 2 * kPi * 1.15;
  // The stroke's two edges, point by point along the pen's way.
  std::vector<QPointF> outer;
  std::vector<QPointF> inner;
  for (int i = 0; i <= kSteps; ++i) {
    const double f = static_cast<double>(i) / kSteps;
    const double t = start + sweep * f;
    const double wobble = 0.8 * std::sin(3 * t + 0.7) + 0.4 * std::sin(5 * t + 2.1);
    // The pen sets down just outside the ellipse and comes back round to cross its start, flicking outwards as
    // it lifts; it is thin where it sets down and lifts.
    const double drift = 1.2 * std::max(0.0, 1 - f / 0.06) + 4.0 * std::max(0.0, (f - 0.88) / 0.12);
    const double a = 60 + wobble + drift;
    const double b = 31.2 + 0.6 * (wobble + drift);
    const double halfWidth = 0.45 + 1.25 * std::min({1.0, f / 0.12, (1 - f) / 0.12});
    const QPointF p(centre.x() + a * std::cos(t), centre.y() + b * std::sin(t));
    QPointF normal(b * std::cos(t), a * std::sin(t));
    normal /= std::hypot(normal.x(), normal.y());
    outer.push_back(p + normal * halfWidth);
    inner.push_back(p - normal * halfWidth);
  }
  // The stroke overlaps itself where it passes its start, so fill it as the union of two halves that each lie flat;
  // one self-overlapping polygon would leave a gap or a seam there.
  const auto band = [&](int from, int to) {
    QPolygonF polygon;
    for (int i = from; i <= to; ++i) polygon << outer[i];
    for (int i = to; i >= from; --i) polygon << inner[i];
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
  };
  painter.setBrush(QColor(255, 0, 0));
  painter.drawPath(band(0, kSteps / 2 + 2).united(band(kSteps / 2, kSteps)));
  return image;
}

QImage drawRadicalTable() {
  constexpr int kWidth = 146;
  constexpr int kHeight = 274;
  constexpr int kFrame = 2;
  constexpr int kDivider = 68;     // x of the rule between the columns
  constexpr int kHeadingEnd = 26;  // first row of the double rule under the headings
  constexpr int kRowsTop = 28;     // first pixel row of the table body
  constexpr double kRowPitch = (kHeight - kFrame - kRowsTop) / 10.0;

  QImage image = blankImage(kWidth, kHeight, kPanelColour);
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

  const QFont headingFont = designFont(kMing, 13, true);
  const QFont radicalFont = designFont(kMing, 14, true);
  const QFont numberFont = designFont(kMing, 16, true);
  const QRectF leftHeading(kFrame, kFrame, kDivider - kFrame, kHeadingEnd - kFrame);
  const QRectF rightHeading(kDivider + 1, kFrame, kWidth - kFrame - kDivider - 1, kHeadingEnd - kFrame);
  drawCentredText(painter, leftHeading, QStringLiteral("部 首"), headingFont, Qt::black);
  drawCentredText(painter, rightHeading, QStringLiteral("標準筆劃數"), headingFont, Qt::black);

  painter.setRenderHint(QPainter::Antialiasing, false);
  for (int i = 0; i < 10; ++i) {
    const int top = kRowsTop + static_cast<int>(std::lround(i * kRowPitch));
    const int bottom = kRowsTop + static_cast<int>(std::lround((i + 1) * kRowPitch));
    if (i > 0) painter.fillRect(kFrame, top - 1, kWidth - 2 * kFrame, 1, kRuleRed);
    const double textTop = top;
    const double textHeight = bottom - top - (i < 9 ? 1 : 0);
    drawCentredText(painter, QRectF(kFrame, textTop, kDivider - kFrame, textHeight),
                    QString::fromUtf8(kRows[i].radical), radicalFont, Qt::black);
    drawCentredText(painter, QRectF(kDivider + 1, textTop, kWidth - kFrame - kDivider - 1, textHeight),
                    QString::fromUtf8(kRows[i].strokes), numberFont, Qt::black);
  }
  painter.fillRect(0, 0, kWidth, kFrame, kRuleRed);
  painter.fillRect(0, kHeight - kFrame, kWidth, kFrame, kRuleRed);
  painter.fillRect(0, 0, kFrame, kHeight, kRuleRed);
  painter.fillRect(kWidth - kFrame, 0, kFrame, kHeight, kRuleRed);
  painter.fillRect(kDivider, 0, 1, kHeight, kRuleRed);
  painter.fillRect(0, kHeadingEnd, kWidth, 2, kRuleRed);
  return image;
}

}  // namespace tk::pictures::detail
