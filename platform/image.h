#pragma once
// An image control: shows a picture of the catalogue (pictures/). Unless it stretches its picture to its own size,
// it takes the size of the picture it is given, keeping its Left and Top, as the design's images do; without a
// picture it keeps its size. It takes pointer events over its whole rectangle, also where the picture is
// transparent and when it shows none. With a single border it is a pixel wider on every side, and the picture stands
// inside the border.
#include <QPixmap>

#include "platform/control.h"

namespace tk {

class Image : public Control {
  Q_OBJECT
  Q_PROPERTY(QString Picture READ Picture WRITE setPicture)

 public:
  Image(QWidget* container, const QString& name, int index, const Place& place);

  // The catalogue name of the picture shown, or the empty text for none.
  QString Picture() const { return picture_; }
  void setPicture(const QString& catalogueName);

  // The size the design gives the control, in pixels: an image that takes its picture's size no longer has it, and
  // the design draws its pictures at this size.
  QSize designSize() const { return designSize_; }

  void setStretch(bool stretch);
  // A one-pixel black border round the picture.
  void setBorder(bool border);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void takePictureSize();

  QSize designSize_;
  QString picture_;
  QPixmap pixmap_;
  bool stretch_ = false;
  bool border_ = false;
};

}  // namespace tk
