#pragma once
// An image control: paints a picture of the catalogue (pictures/), at its natural size from the top-left corner,
// or stretched to the control. It takes pointer events over its whole rectangle, also where the picture is
// transparent and when it shows none.
#include <QPixmap>

#include "platform/control.h"

namespace tk {

class Image : public Control {
  Q_OBJECT
  Q_PROPERTY(QString Picture READ Picture WRITE setPicture)

 public:
  Image(QWidget* parent, const QString& name, int index = -1);

  // The catalogue name of the picture shown, or the empty text for none.
  QString Picture() const { return picture_; }
  void setPicture(const QString& catalogueName);

  void setStretch(bool stretch);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString picture_;
  QPixmap pixmap_;
  bool stretch_ = false;
};

}  // namespace tk
