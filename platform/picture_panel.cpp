#include "platform/picture_panel.h"

#include <QPainter>
#include <QPalette>

#include "pictures/catalogue.h"
#include "platform/shape.h"

namespace tk {

PicturePanel::PicturePanel(QWidget* container, const QString& name, int index, const Place& place)
    : Control(container, name, index, place) {}

void PicturePanel::setBackColor(const QColor& color) {
  backColor_ = color;
  QPalette p = palette();
  p.setColor(QPalette::Window, color);
  setPalette(p);
  setAutoFillBackground(true);
  update();
}

void PicturePanel::setPicture(const QString& catalogueName) {
  if (picture_ == catalogueName) return;
  picture_ = catalogueName;
  pixmap_ = QPixmap();  // drawn at the first paint, not now: a hidden panel may never be seen
  update();
}

void PicturePanel::setFrameRings(const QList<QColor>& ringColors) {
  if (rings_ == ringColors) return;
  rings_ = ringColors;
  update();
}

void PicturePanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, false);
  if (!picture_.isEmpty()) {
    const qreal ratio = devicePixelRatioF();  // the present screen's, as an image's picture
    if (pixmap_.isNull() || pixmap_.devicePixelRatio() != ratio) pixmap_ = pictures::picture(picture_, ratio);
    painter.drawPixmap(0, 0, pixmap_);
  }

  // The rings follow the panel's present size, so a panel resized after the frame was drawn stays framed.
  const int w = width();
  const int h = height();
  for (int i = 0; i < rings_.size(); ++i) {
    const QRect ring(i, i, w - 2 * i, h - 2 * i);
    if (ring.width() <= 0 || ring.height() <= 0) break;
    painter.fillRect(QRect(ring.left(), ring.top(), ring.width(), 1), rings_[i]);
    painter.fillRect(QRect(ring.left(), ring.bottom(), ring.width(), 1), rings_[i]);
    painter.fillRect(QRect(ring.left(), ring.top(), 1, ring.height()), rings_[i]);
    painter.fillRect(QRect(ring.right(), ring.top(), 1, ring.height()), rings_[i]);
  }

  for (const QObject* child : children()) {
    if (const auto* figure = qobject_cast<const Figure*>(child)) figure->paint(painter);
  }
}

}  // namespace tk
