#pragma once
// The base of the window design's own control kinds (picture panel, image, label): a plain QWidget with a fixed
// place in twips, a Tag, and the design's pointer events.
//
// Pointer events over a control go to that control only, whether or not anything handles them, never to its
// container; a container therefore sees MouseMove only over its bare surface. Click is a press and a release of
// the left button over the same control. X and Y are twips within the control.
#include <QString>
#include <QWidget>

namespace tk {

// Sets the objectName of an element of a control array, "name(index)", and its dynamic property Index; a plain
// control (index < 0) gets the name alone.
void setControlName(QWidget* control, const QString& name, int index = -1);
// The Index property of an element of a control array, -1 for a plain control.
int controlIndex(const QObject* control);
// Places the control, in twips within its container.
void setTwipsGeometry(QWidget* control, double left, double top, double width, double height);
// The design's pointer handling for any control: mouse tracking on, presses and moves never propagate to the
// container.
void prepareControl(QWidget* control);

class Control : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QString Tag READ Tag WRITE setTag)
  Q_PROPERTY(int Left READ Left WRITE setLeft)
  Q_PROPERTY(int Top READ Top WRITE setTop)
  Q_PROPERTY(int Width READ Width WRITE setWidth)
  Q_PROPERTY(int Height READ Height WRITE setHeight)

 public:
  Control(QWidget* parent, const QString& name, int index = -1);

  QString Tag() const { return tag_; }
  void setTag(const QString& tag) { tag_ = tag; }

  // Place and size in twips.
  int Left() const;
  int Top() const;
  int Width() const;
  int Height() const;
  void setLeft(int twips);
  void setTop(int twips);
  void setWidth(int twips);
  void setHeight(int twips);
  void setTwipsGeometry(double left, double top, double width, double height);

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
  QString tag_;
  bool leftPressed_ = false;
};

}  // namespace tk
