#pragma once
// A picture panel: a borderless container with its own back colour and, where the design gives it one, its own
// picture (a drawing of the catalogue, from its top-left corner, drawn at the first paint). It paints, beneath its
// controls, its picture, its frame rings and then its shapes and lines (platform/shape.h), so they survive repaints
// and show when a hidden panel is first shown. Over its picture the pointer is over the panel's own surface.
#include <QColor>
#include <QList>
#include <QPixmap>

#include "platform/control.h"

namespace tk {

class PicturePanel : public Control {
  Q_OBJECT
  Q_PROPERTY(QString Picture READ Picture WRITE setPicture)

 public:
  // A child panel of the container, or a top-level window when the container is null.
  PicturePanel(QWidget* container, const QString& name, int index, const Place& place);

  void setBackColor(const QColor& color);
  QColor backColor() const { return backColor_; }

  // The catalogue name of the panel's own picture, or the empty text for none.
  QString Picture() const { return picture_; }
  void setPicture(const QString& catalogueName);

  // Frame rings, outermost first: ring i is the one-pixel outline from (i, i) to (w - i - 1, h - i - 1) in pixels,
  // that is (15·i, 15·i) to (W − 15·(i + 1), H − 15·(i + 1)) in twips, read afresh from the panel's size at each
  // paint. Setting the same rings again changes nothing visible.
  void setFrameRings(const QList<QColor>& ringColors);
  QList<QColor> frameRings() const { return rings_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor backColor_;
  QString picture_;
  QPixmap pixmap_;
  QList<QColor> rings_;
};

}  // namespace tk
