#pragma once
// Shapes and lines of the window design: frames, dividers, corner squares, the bars of a chart. They are no widgets
// and take no pointer events (over them the pointer counts as over their container's surface); each is a named
// object of its container ("Shape5(4)", "Line2(2)", "劑量(3)"), which paints it beneath its controls, in the order
// of creation. Places are twips within the container; border widths are pixels.
//
// A thick border is centred on the shape's edge, half of it outside, as the design draws its shapes: a control
// placed flush against a shape then leaves its border whole. A line is centred on its path.
#include <QColor>
#include <QObject>

#include "platform/control.h"

class QPainter;

namespace tk {

class PicturePanel;

// What the container paints: a shape or a line.
class Figure : public QObject {
  Q_OBJECT

 public:
  virtual void paint(QPainter& painter) const = 0;

 protected:
  Figure(PicturePanel* container, const QString& name, int index);
  // Asks the container to paint again after a change of place or look.
  void changed();
};

class Shape : public Figure {
  Q_OBJECT
  Q_PROPERTY(int Left READ Left WRITE setLeft)
  Q_PROPERTY(int Top READ Top WRITE setTop)
  Q_PROPERTY(int Width READ Width WRITE setWidth)
  Q_PROPERTY(int Height READ Height WRITE setHeight)
  Q_PROPERTY(QColor FillColor READ FillColor WRITE setFillColor)
  Q_PROPERTY(QColor BorderColor READ BorderColor WRITE setBorderColor)
  Q_PROPERTY(int BorderWidth READ BorderWidth WRITE setBorderWidth)

 public:
  enum class Kind { Rectangle, RoundedRectangle };

  struct Look {
    Kind kind = Kind::Rectangle;
    int borderWidth = 1;
    QColor borderColor{0, 0, 0};
    QColor fillColor;  // invalid: not filled
  };

  Shape(PicturePanel* container, const QString& name, int index, const Place& place, const Look& look);

  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void setLeft(int twips);
  void setTop(int twips);
  void setWidth(int twips);
  void setHeight(int twips);
  QColor FillColor() const { return look_.fillColor; }
  void setFillColor(const QColor& color);
  QColor BorderColor() const { return look_.borderColor; }
  void setBorderColor(const QColor& color);
  int BorderWidth() const { return look_.borderWidth; }
  void setBorderWidth(int pixels);

  void paint(QPainter& painter) const override;

 private:
  Place place_;
  Look look_;
};

class Line : public Figure {
  Q_OBJECT
  Q_PROPERTY(int X1 READ X1)
  Q_PROPERTY(int Y1 READ Y1)
  Q_PROPERTY(int X2 READ X2)
  Q_PROPERTY(int Y2 READ Y2)
  Q_PROPERTY(QColor BorderColor READ BorderColor)
  Q_PROPERTY(int BorderWidth READ BorderWidth)

 public:
  // From (x1, y1) to (x2, y2), in twips.
  Line(PicturePanel* container, const QString& name, int index, double x1, double y1, double x2, double y2,
       int borderWidth, const QColor& color);

  int X1() const { return qRound(x1_); }
  int Y1() const { return qRound(y1_); }
  int X2() const { return qRound(x2_); }
  int Y2() const { return qRound(y2_); }
  QColor BorderColor() const { return color_; }
  int BorderWidth() const { return width_; }

  void paint(QPainter& painter) const override;

 private:
  double x1_, y1_, x2_, y2_;
  int width_;
  QColor color_;
};

}  // namespace tk
