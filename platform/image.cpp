#include "platform/image.h"

#include <QPainter>

#include "pictures/catalogue.h"
#include "platform/twips.h"

namespace tk {

Image::Image(QWidget* container, const QString& name, int index, const Place& place)
    : Control(container, name, index, place), designSize_(px(place.width), px(place.height)) {}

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

void Image::setBorder(bool border) {
  if (border_ == border) return;
  border_ = border;
  takePictureSize();
  update();
}

void Image::takePictureSize() {
  if (stretch_ || picture_.isEmpty()) return;
  const QSize size = pictures::size(picture_) + (border_ ? QSize(2, 2) : QSize(0, 0));
  if (size.isValid() && size != this->size())
    setPlace({double(Left()), double(Top()), twips(size.width()), twips(size.height())});
}

void Image::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QRect inside = rect();
  if (border_) {
    painter.setPen(Qt::black);
    painter.drawRect(inside.adjusted(0, 0, -1, -1));
    inside.adjust(1, 1, -1, -1);
  }
  if (picture_.isEmpty()) return;
  // At the ratio of the screen the window now stands on: moved to another screen, it repaints at that one's.
  const qreal ratio = devicePixelRatioF();
  if (pixmap_.isNull() || pixmap_.devicePixelRatio() != ratio) pixmap_ = pictures::picture(picture_, ratio);
  if (pixmap_.isNull()) return;
  if (stretch_) {
    painter.drawPixmap(inside, pixmap_);
  } else {
    painter.drawPixmap(inside.topLeft(), pixmap_);
  }
}

}  // namespace tk
