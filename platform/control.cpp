#include "platform/control.h"

#include <QMouseEvent>
#include <QPointer>
#include <QVariant>

#include "platform/twips.h"
#include "platform/widget_support.h"

namespace tk {

void setControlName(QObject* control, const QString& name, int index) {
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

DesignControl::DesignControl(QWidget* self, const QString& name, int index, const Place& place) : self_(self) {
  setControlName(self, name, index);
  // Hover looks are put back by the container's MouseMove, so every control and container must see button-less
  // moves; and a pointer event over a control must stop there even when nothing handles it (Qt hands an ignored
  // event on to the parent unless told not to).
  self->setMouseTracking(true);
  self->setAttribute(Qt::WA_NoMousePropagation);
  setPlace(place);
}

int DesignControl::Left() const { return detail::twipsLeft(self_); }
int DesignControl::Top() const { return detail::twipsTop(self_); }
int DesignControl::Width() const { return detail::twipsWidth(self_); }
int DesignControl::Height() const { return detail::twipsHeight(self_); }

void DesignControl::setLeft(int twips) { setPlace({double(twips), double(Top()), double(Width()), double(Height())}); }
void DesignControl::setTop(int twips) { setPlace({double(Left()), double(twips), double(Width()), double(Height())}); }
void DesignControl::setWidth(int twips) { setPlace({double(Left()), double(Top()), double(twips), double(Height())}); }
void DesignControl::setHeight(int twips) { setPlace({double(Left()), double(Top()), double(Width()), double(twips)}); }

void DesignControl::setPlace(const Place& place) {
  detail::placeInTwips(self_, place.left, place.top, place.width, place.height);
}

Control::Control(QWidget* container, const QString& name, int index, const Place& place)
    : QWidget(container), DesignControl(this, name, index, place) {}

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
  if (doubleClickHeld_ && event->button() == doubleClickButton_) {
    // The release of a double click's second press ends what that press began: nothing.
    doubleClickHeld_ = false;
    return;
  }
  const bool isClick =
      event->button() == Qt::LeftButton && leftPressed_ && rect().contains(event->position().toPoint());
  if (event->button() == Qt::LeftButton) leftPressed_ = false;
  const QPointF at = event->position();
  // A MouseUp handler may delete the control (closing a window); Click must not run on a dead object then.
  QPointer<Control> alive(this);
  emit MouseUp(event->button(), event->modifiers(), twips(at.x()), twips(at.y()));
  if (isClick && alive) emit Click();
}

void Control::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click is a double click, not a press: no MouseDown, and its release no MouseUp and
  // no Click. No control of the window handles a double click, so a double click does what one click does (a
  // close button that the first click hid cannot be clicked a second time through what the first click uncovered).
  event->accept();
  leftPressed_ = false;
  doubleClickHeld_ = true;
  doubleClickButton_ = event->button();
}

}  // namespace tk
