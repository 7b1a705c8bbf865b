/*
 * Paints the shared pieces of the pictures: blank images, pixel frames, crosses, centred words and
 * hand-drawn rings. The pixel size of an image depends on one piece of shared state, the ratio set
 * by the innermost living DrawingRatio, which blankImage reads as it allocates. drawPenRing and
 * drawWords build a whole picture: blankImage, a painter on it, prepare, then the stroke or the
 * words. The other helpers work on the caller's painter; drawCross leaves its pen set there, while
 * drawCentredText puts the painter's state back.
 */
#include "pictures/painting.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <vector>

namespace tk::pictures::detail {

QFont fullKaiFont(double points, FontWeight weight) { return designFont(QStringLiteral("TW-Kai"), points, weight); }

QImage blankImage(QSize size, const QColor& fill) {
  const qreal ratio = DrawingRatio::current();
  // At ratio 1.5 a picture of 67 by 48 gets 101 by 72 device pixels, as toSize rounds 100.5 up.
  QImage image(ratio == 1 ? size : (QSizeF(size) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
  image.setDevicePixelRatio(ratio);
  image.fill(fill);
  return image;
}

// outer_ takes the old ratio before the body overwrites it, so scopes must end in the reverse
// order of their start.
DrawingRatio::DrawingRatio(qreal ratio) : outer_(current_) { current_ = ratio; }

DrawingRatio::~DrawingRatio() { current_ = outer_; }

void prepare(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
}

void scaleToCanvas(QPainter& painter, QSize pictureSize, QSize canvas) {
  // Without the casts, whole-number division would scale a picture smaller than its canvas to 0.
  // Neither side of the canvas may be 0.
  painter.scale(pictureSize.width() / double(canvas.width()), pictureSize.height() / double(canvas.height()));
}

void drawPixelFrame(QPainter& painter, const QRect& box, const QColor& topLeft, const QColor& bottomRight) {
  painter.fillRect(QRect(box.left(), box.top(), box.width(), 1), topLeft);
  painter.fillRect(QRect(box.left(), box.top(), 1, box.height()), topLeft);
  painter.fillRect(QRect(box.left(), box.bottom(), box.width(), 1), bottomRight);
  painter.fillRect(QRect(box.right(), box.top(), 1, box.height()), bottomRight);
}

void drawCross(QPainter& painter, const QRectF& box, const QPen& pen) {
  painter.setPen(pen);
  painter.drawLine(box.topLeft(), box.bottomRight());
  painter.drawLine(box.topRight(), box.bottomLeft());
}

void drawCentredText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font, const QColor& colour,
                     Qt::Alignment across) {
  const QFontMetricsF metrics(font);
  const QRectF ink = metrics.tightBoundingRect(text);
  qreal x = box.center().x() - ink.center().x();
  if (across & Qt::AlignLeft) x = box.left() - ink.left();
  if (across & Qt::AlignRight) x = box.right() - ink.right();
  x = std::round(x);
  // The ink is measured from the text's origin on the baseline: ink from 9 above to 1 below has
  // its centre at -4, so in a box centred on 10 the baseline goes to 14.
  const qreal y = std::round(box.center().y() - ink.center().y());
  painter.save();
  painter.setFont(font);
  painter.setPen(colour);
  painter.drawText(QPointF(x, y), text);
  painter.restore();
}

QImage drawPenRing(QSize size, const PenRing& ring) {
  QImage image = blankImage(size, palette::kPanelYellow);
  QPainter painter(&image);
  prepare(painter);
  const QPointF centre = QPointF(size.width() / 2.0, size.height() / 2.0) + ring.shift;
  // Cleared before the stroke is drawn, or the ellipse would erase any part of the stroke it
  // touches.
  if (ring.clearRadiusX > 0 && ring.clearRadiusY > 0) {
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Clear);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::black);
    painter.drawEllipse(centre, ring.clearRadiusX, ring.clearRadiusY);
    painter.restore();
  }
  // The stroke's two edges, point by point along the pen's way.
  std::vector<QPointF> outer;
  std::vector<QPointF> inner;
  const double cosTilt = std::cos(ring.tilt);
  const double sinTilt = std::sin(ring.tilt);
  for (int i = 0; i <= ring.steps; ++i) {
    const double f = static_cast<double>(i) / ring.steps;
    const double t = ring.start + ring.sweep * f;
    const double wobble =
        ring.wave3 * std::sin(3 * t + ring.phase3) + ring.wave5 * std::sin(ring.fifth * t + ring.phase5);
    // With the default parts the first drift is full at f = 0 and gone by 0.06; the second starts
    // at 0.88 and is half grown at 0.94.
    const double drift = ring.setDownDrift * std::max(0.0, 1 - f / ring.setDownPart) +
                         ring.liftDrift * std::max(0.0, (f - ring.liftFrom) / (1 - ring.liftFrom));
    const double a = ring.radiusX + ring.acrossPart * (wobble + drift);
    const double b = ring.radiusY + ring.upPart * (wobble + drift);
    // With the defaults this is 0.45 at both ends, 1.075 at f = 0.06 and 1.7 through the middle.
    const double halfWidth =
        ring.thinHalfWidth + ring.fullHalfWidth * std::min({1.0, f / ring.swellPart, (1 - f) / ring.thinPart});
    // At right angles to the ellipse's tangent (-a sin t, b cos t); brought to length 1 below, so
    // that halfWidth counts in pixels.
    QPointF normal(b * std::cos(t), a * std::sin(t));
    normal /= std::hypot(normal.x(), normal.y());
    const QPointF onEllipse(a * std::cos(t), b * std::sin(t));
    for (const auto& [edge, side] : {std::pair{&outer, 1.0}, std::pair{&inner, -1.0}}) {
      const QPointF p = onEllipse + normal * (side * halfWidth);
      edge->push_back(centre + QPointF(p.x() * cosTilt - p.y() * sinTilt, p.x() * sinTilt + p.y() * cosTilt));
    }
  }
  // The stroke overlaps itself where it passes its start, so fill it as the union of two halves that each lie flat;
  // one self-overlapping polygon would leave a gap or a seam there.
  const auto band = [&](int from, int to) {
    QPolygonF polygon;
    for (int i = from; i <= to; ++i) polygon << outer[static_cast<size_t>(i)];
    for (int i = to; i >= from; --i) polygon << inner[static_cast<size_t>(i)];
    QPainterPath path;
    path.addPolygon(polygon);
    path.closeSubpath();
    return path;
  };
  painter.setPen(Qt::NoPen);
  painter.setBrush(palette::kRingRed);
  // With 240 steps the halves run over points 0 to 122 and 120 to 240; the shared stretch keeps a
  // seam from showing where they join.
  painter.drawPath(band(0, ring.steps / 2 + 2).united(band(ring.steps / 2, ring.steps)));
  return image;
}

QImage drawWords(QSize size, const QString& words, const QColor& colour) {
  QImage image = blankImage(size, palette::kPanelYellow);
  QPainter painter(&image);
  prepare(painter);
  drawCentredText(painter, QRectF(QPointF(0, 0), QSizeF(size)), words,
                  designFont(標楷體, pixelPoints(18), FontWeight::Bold), colour);
  return image;
}

}  // namespace tk::pictures::detail
