#include "platform/control.h"

#include <QMouseEvent>
#include <QPointer>
#include <QVariant>

#include "platform/twips.h"
#include "platform/widget_support.h"

namespace tk {

void setControlName(QWidget* control, const QString& name, int index) {
  if (index < 0) {
    control->setObjectName(name);
    return;
  }
  control->setObjectName(QStringLiteral("%1(%2)").arg(name).arg(index));
  control->setProperty("Index", index);
}

int controlIndex(const QObject* control) {
  const QVariant index = control->property("Index");
  return index.isValid() ? index.toInt() : -1;
}

void setTwipsGeometry(QWidget* control, double left, double top, double width, double height) {
  detail::placeInTwips(control, left, top, width, height);
}

void prepareControl(QWidget* control) {
  // Hover looks are put back by the container's MouseMove, so every control and container must see button-less
  // moves; and a pointer event over a control must stop there even when nothing handles it.
  control->setMouseTracking(true);
  control->setAttribute(Qt::WA_NoMousePropagation);
}

Control::Control(QWidget* parent, const QString& name, int index) : QWidget(parent) {
  setControlName(this, name, index);
  prepareControl(this);
}

int Control::Left() const { return detail::twipsLeft(this); }
int Control::Top() const { return detail::twipsTop(this); }
int Control::Width() const { return detail::twipsWidth(this); }
int Control::Height() const { return detail::twipsHeight(this); }

void Control::setLeft(int twips) { setTwipsGeometry(twips, Top(), Width(), Height()); }
void Control::setTop(int twips) { setTwipsGeometry(Left(), twips, Width(), Height()); }
void Control::setWidth(int twips) { setTwipsGeometry(Left(), Top(), twips, Height()); }
void Control::setHeight(int twips) { setTwipsGeometry(Left(), Top(), Width(), twips); }

void Control::setTwipsGeometry(double left, double top, double width, double height) {
  detail::placeInTwips(this, left, top, width, height);
}

void Control::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton) leftPressed_ = true;
  const QPointF at = event->position();
  emit MouseDown(event->button(), event->modifiers(), twips(at.x()), twips(at.y()));
}

void Control::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  const QPointF at = event->position();
  emit MouseMove(event->buttons(), event->modifiers(), twips(at.x()), twips(at.y()));
}

void Control::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  const bool isClick =
      event->button() == Qt::LeftButton && leftPressed_ && rect().contains(event->position().toPoint());
  if (event->button() == Qt::LeftButton) leftPressed_ = false;
  const QPointF at = event->position();
  // A MouseUp handler may delete the control (closing a panel); Click must not run on a dead object then.
  QPointer<Control> alive(this);
  emit MouseUp(event->button(), event->modifiers(), twips(at.x()), twips(at.y()));
  if (isClick && alive) emit Click();
}

void Control::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click is a press like the first, so it gives its own MouseDown and Click.
  mousePressEvent(event);
}

}  // namespace tk
