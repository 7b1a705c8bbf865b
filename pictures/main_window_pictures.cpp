// The pictures of the main window itself: its icon, the end button in its two looks, the close button of the
// menu and the sections.

#include <QLinearGradient>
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

QImage drawWindowIcon(QSize size) {
  QImage image = blankImage(size);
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
  const QFont font = designFont(標楷體, pixelPoints(16));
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

QImage drawEndButton(QSize size, bool pressed) {
  QImage image = blankImage(size);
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

QImage drawCloseButton(QSize size) {
  QImage image = blankImage(size, QColor(210, 20, 20));
  QPainter painter(&image);
  prepare(painter);
  const QColor dark(130, 0, 0);
  drawPixelFrame(painter, QRect(0, 0, 21, 21), dark, dark);
  const QColor light(240, 110, 110);
  painter.fillRect(QRect(1, 1, 19, 1), light);
  painter.fillRect(QRect(1, 1, 1, 19), light);
  drawCross(painter, QRectF(QPointF(6, 6), QPointF(15, 15)), QPen(Qt::white, 2.6, Qt::SolidLine, Qt::RoundCap));
  return image;
}

}  // namespace

PictureSheet mainWindowPictures() {
  return {
      {QStringLiteral("主視窗圖示"), {32, 32}, drawWindowIcon},
      {QStringLiteral("縮小圖凸"), {30, 30}, [](QSize s) { return drawEndButton(s, false); }},
      {QStringLiteral("縮小圖凹"), {30, 30}, [](QSize s) { return drawEndButton(s, true); }},
      {QStringLiteral("關閉功能"), {21, 21}, drawCloseButton},
  };
}

}  // namespace tk::pictures
