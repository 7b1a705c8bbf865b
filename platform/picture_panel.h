#pragma once
// A picture panel: a borderless container with its own back colour. It paints, beneath its controls, its frame
// rings and then its shapes and lines (platform/shape.h), so they survive repaints and show when a hidden panel is
// first shown.
#include <QColor>
#include <QList>

#include "platform/control.h"

namespace tk {

class PicturePanel : public Control {
  Q_OBJECT

 public:
  // A child panel of the container, or a top-level window when the container is null.
  PicturePanel(QWidget* container, const QString& name, int index, const Place& place);

  void setBackColor(const QColor& color);
  QColor backColor() const { return backColor_; }

  // Frame rings, outermost first: ring i is the one-pixel outline from (i, i) to (w - i - 1, h - i - 1) in pixels,
  // that is (15·i, 15·i) to (W − 15·(i + 1), H − 15·(i + 1)) in twips, read afresh from the panel's size at each
  // paint. Setting the same rings again changes nothing visible.
  void setFrameRings(const QList<QColor>& ringColors);
  QList<QColor> frameRings() const { return rings_; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor backColor_;
  QList<QColor> rings_;
};

}  // namespace tk
