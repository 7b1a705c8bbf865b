#include "platform/image.h"

#include <QPainter>

#include "pictures/catalogue.h"

namespace tk {

Image::Image(QWidget* parent, const QString& name, int index) : Control(parent, name, index) {}

void Image::setPicture(const QString& catalogueName) {
  if (picture_ == catalogueName) return;
  picture_ = catalogueName;
  // Drawn when first painted, not here: the hidden panels set many pictures at start-up that may never be seen.
  pixmap_ = QPixmap();
  update();
}

void Image::setStretch(bool stretch) {
  if (stretch_ == stretch) return;
  stretch_ = stretch;
  update();
}

void Image::paintEvent(QPaintEvent*) {
  if (picture_.isEmpty()) return;
  if (pixmap_.isNull()) pixmap_ = pictures::picture(picture_);
  if (pixmap_.isNull()) return;
  QPainter painter(this);
  if (stretch_) {
    painter.drawPixmap(rect(), pixmap_);
  } else {
    painter.drawPixmap(0, 0, pixmap_);
  }
}

}  // namespace tk
