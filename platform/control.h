#pragma once
// What every control of the window design has, whatever its kind: its design name (and index in a control array),
// its place in twips within its container, its Tag, and the pointer rule.
//
// Pointer events over a control go to that control only, whether or not anything handles them, never to its
// container; a container therefore sees MouseMove only over its bare surface. Shapes and lines are no controls and
// take no pointer events (platform/shape.h).
//
// The base kinds of this file, Control, are the design's own: picture panel, image, label. Click is a press and a
// release of the left button over the same control; X and Y are twips within the control. The second press of a
// double click and its release raise nothing.
#include <QString>
#include <QWidget>

namespace tk {

// A place within the container, in twips, as the design gives it.
struct Place {
  double left = 0;
  double top = 0;
  double width = 0;
  double height = 0;
};

// Sets the objectName of a control or shape, "name(index)" for an element of a control array (with the index also
// in the dynamic property Index), the name alone for a plain one (index < 0).
void setControlName(QObject* control, const QString& name, int index);
// The Index property of an element of a control array, -1 for a plain control.
int controlIndex(const QObject* control);

// The design's properties shared by every control kind. Each kind derives from its Qt widget and from this, and
// declares these as its Q_PROPERTYs: Tag, Left, Top, Width, Height.
class DesignControl {
 public:
  QString Tag() const { return tag_; }
  void setTag(const QString& tag) { tag_ = tag; }

  // Place and size in twips. A place that does not fall on whole pixels (5930 twips is 395.3 pixels) reads back as
  // the design wrote it while the control still stands where it was put.
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void setLeft(int twips);
  void setTop(int twips);
  void setWidth(int twips);
  void setHeight(int twips);
  void setPlace(const Place& place);

 protected:
  // Names the widget, places it, and gives it the design's pointer handling (mouse tracking on, for the hovers;
  // presses and moves never propagate to the container).
  DesignControl(QWidget* self, const QString& name, int index, const Place& place);
  ~DesignControl() = default;

 private:
  QWidget* self_;
  QString tag_;
};

class Control : public QWidget, public DesignControl {
  Q_OBJECT
  Q_PROPERTY(QString Tag READ Tag WRITE setTag)
  Q_PROPERTY(int Left READ Left WRITE setLeft)
  Q_PROPERTY(int Top READ Top WRITE setTop)
  Q_PROPERTY(int Width READ Width WRITE setWidth)
  Q_PROPERTY(int Height READ Height WRITE setHeight)

 public:
  Control(QWidget* container, const QString& name, int index, const Place& place);

 signals:
  void MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y);
  void MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, double x, double y);
  void MouseUp(Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y);
  void Click();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  bool leftPressed_ = false;
  // The second press of a double click is down: its release is no MouseUp.
  bool doubleClickHeld_ = false;
  Qt::MouseButton doubleClickButton_ = Qt::NoButton;
};

}  // namespace tk
