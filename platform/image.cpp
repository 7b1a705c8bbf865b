#include "platform/image.h"

#include <QPainter>

#include "pictures/catalogue.h"
#include "platform/twips.h"

namespace tk {

Image::Image(QWidget* container, const QString& name, int index, const Place& place)
    : Control(container, name, index, place) {}

void Image::setPicture(const QString& catalogueName) {
  if (picture_ == catalogueName) return;
  picture_ = catalogueName;
  // Drawn when first painted, not here: the hidden panels set many pictures at start-up that may never be seen.
  // The catalogue knows a picture's size without drawing it.
  pixmap_ = QPixmap();
  takePictureSize();
  update();
}

void Image::setStretch(bool stretch) {
  if (stretch_ == stretch) return;
  stretch_ = stretch;
  takePictureSize();
  update();
}

void Image::takePictureSize() {
  if (stretch_ || picture_.isEmpty()) return;
  const QSize size = pictures::size(picture_);
  if (size.isValid() && size != this->size())
    setPlace({double(Left()), double(Top()), twips(size.width()), twips(size.height())});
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
