#pragma once
// A picture panel: a borderless container with its own back colour. It paints, beneath its controls, its frame
// rings and its decoration (rectangle outlines and lines of the design), so they survive repaints and show when a
// hidden panel is first shown. Decoration takes no pointer events: over it the pointer counts as over the panel.
#include <QColor>
#include <QList>

#include "platform/control.h"

namespace tk {

class PicturePanel : public Control {
  Q_OBJECT

 public:
  // A child panel of the container (parent), or a top-level window when parent is null.
  PicturePanel(QWidget* parent, const QString& name, int index = -1);

  void setBackColor(const QColor& color);
  QColor backColor() const { return backColor_; }

  // Frame rings, outermost first: ring i is the one-pixel outline from (i, i) to (w - i - 1, h - i - 1) in pixels,
  // that is (15·i, 15·i) to (W − 15·(i + 1), H − 15·(i + 1)) in twips, read afresh from the panel's size at each
  // paint. Setting the same rings again changes nothing visible.
  void setFrameRings(const QList<QColor>& ringColors);
  QList<QColor> frameRings() const { return rings_; }

  // Decoration of the design, in twips within the panel; widths in pixels. A thick border is centred on the
  // rectangle's edge (half of it outside); a line is centred on its path.
  void addRectangleOutline(double left, double top, double width, double height, int borderWidth, const QColor& color);
  void addLine(double x1, double y1, double x2, double y2, int width, const QColor& color);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  struct Outline {
    double left, top, width, height;
    int borderWidth;
    QColor color;
  };
  struct Line {
    double x1, y1, x2, y2;
    int width;
    QColor color;
  };
  QColor backColor_;
  QList<QColor> rings_;
  QList<Outline> outlines_;
  QList<Line> lines_;
};

}  // namespace tk
