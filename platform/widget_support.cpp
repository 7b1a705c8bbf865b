#include "platform/widget_support.h"

#include <QApplication>
#include <QCoreApplication>
#include <QInputMethod>
#include <QRectF>
#include <QResizeEvent>
#include <QVariant>

#include "platform/twips.h"

namespace tk::detail {
namespace {

constexpr const char* kTwipsProperty = "tkTwipsGeometry";

// The remembered twips of a control, or its pixel geometry in twips when none were given.
QRectF rememberedTwips(const QWidget* control) {
  const QVariant value = control->property(kTwipsProperty);
  if (value.isValid()) return value.toRectF();
  const QRect g = control->geometry();
  return QRectF(twips(g.x()), twips(g.y()), twips(g.width()), twips(g.height()));
}

int readBack(double remembered, int pixels) {
  return px(remembered) == pixels ? qRound(remembered) : qRound(twips(pixels));
}

}  // namespace

int twipsLeft(const QWidget* control) { return readBack(rememberedTwips(control).x(), control->x()); }
int twipsTop(const QWidget* control) { return readBack(rememberedTwips(control).y(), control->y()); }
int twipsWidth(const QWidget* control) { return readBack(rememberedTwips(control).width(), control->width()); }
int twipsHeight(const QWidget* control) { return readBack(rememberedTwips(control).height(), control->height()); }

void placeInTwips(QWidget* control, double left, double top, double width, double height) {
  // Remembers the place given in twips, so that a place that does not fall on whole pixels reads back as given.
  control->setProperty(kTwipsProperty, QRectF(left, top, width, height));
  const QSize before = control->size();
  control->setGeometry(pxRect(left, top, width, height));
  // A hidden widget hears of its new size only when shown; a control that sizes itself (an auto-size label) must
  // hear of it now, so that its size reads right while it is still hidden.
  if (control->testAttribute(Qt::WA_PendingResizeEvent) && control->size() != before) {
    QResizeEvent resized(control->size(), before);
    QCoreApplication::sendEvent(control, &resized);
  }
}

void giveUpFocusWhenHidden(QWidget* control, const QHideEvent* event) {
  if (event->spontaneous()) return;
  QWidget* focus = QApplication::focusWidget();
  if (!focus || (focus != control && !control->isAncestorOf(focus))) return;
  // A composition still pending belongs to what is hidden; Qt would commit it into the control as it lets go.
  QGuiApplication::inputMethod()->reset();
  focus->clearFocus();
}

}  // namespace tk::detail
