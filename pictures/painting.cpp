#include "pictures/painting.h"

#include <QFontMetricsF>
#include <cmath>

namespace tk::pictures::detail {

QImage blankImage(QSize size, const QColor& fill) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(fill);
  return image;
}

void prepare(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
}

void drawCentredText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font, const QColor& colour,
                     Qt::Alignment across) {
  const QFontMetricsF metrics(font);
  const QRectF ink = metrics.tightBoundingRect(text);
  qreal x = box.center().x() - ink.center().x();
  if (across & Qt::AlignLeft) x = box.left() - ink.left();
  if (across & Qt::AlignRight) x = box.right() - ink.right();
  x = std::round(x);
  const qreal y = std::round(box.center().y() - ink.center().y());
  painter.save();
  painter.setFont(font);
  painter.setPen(colour);
  painter.drawText(QPointF(x, y), text);
  painter.restore();
}

QImage drawWords(QSize size, const QString& words, const QColor& colour) {
  QImage image = blankImage(size, palette::kPanelYellow);
  QPainter painter(&image);
  prepare(painter);
  drawCentredText(painter, QRectF(QPointF(0, 0), QSizeF(size)), words, designFont(標楷體, pixelPoints(18), true),
                  colour);
  return image;
}

}  // namespace tk::pictures::detail
