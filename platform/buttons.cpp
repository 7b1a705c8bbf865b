#include "platform/buttons.h"

#include <QMouseEvent>
#include <QPalette>

#include "platform/control.h"
#include "platform/widget_support.h"

namespace tk {

OptionButton::OptionButton(QWidget* parent, const QString& name, int index) : QRadioButton(parent) {
  setControlName(this, name, index);
  prepareControl(this);
  // Qt's exclusivity refuses to clear the chosen button; the group is kept in setValue instead.
  setAutoExclusive(false);
}

void OptionButton::setValue(bool value) {
  if (!value) {
    setChecked(false);
    return;
  }
  if (QWidget* container = parentWidget()) {
    for (OptionButton* other : container->findChildren<OptionButton*>(Qt::FindDirectChildrenOnly)) {
      if (other != this) other->setChecked(false);
    }
  }
  setChecked(true);
  emit Click();
}

void OptionButton::setDesignFont(const QString& family, double points, bool bold) {
  setFont(detail::designFont(family, points, bold));
}

void OptionButton::setBackColor(const QColor& color) {
  QPalette p = palette();
  p.setColor(QPalette::Window, color);
  setPalette(p);
  // Buttons fill with the Button role by default, which would leave a grey box behind the caption.
  setBackgroundRole(QPalette::Window);
  setAutoFillBackground(true);
}

void OptionButton::nextCheckState() {
  // A click on the chosen button changes nothing; on another it chooses that one, as the program's Value does.
  if (!isChecked()) setValue(true);
}

void OptionButton::mouseMoveEvent(QMouseEvent* event) {
  QRadioButton::mouseMoveEvent(event);
  event->accept();
}

ComboBox::ComboBox(QWidget* parent, const QString& name, int index) : QComboBox(parent) {
  setControlName(this, name, index);
  prepareControl(this);
  setEditable(false);
  // The "no item" text reads like an item's, not greyed as a hint.
  QPalette p = palette();
  p.setColor(QPalette::PlaceholderText, p.color(QPalette::ButtonText));
  setPalette(p);
  connect(this, &QComboBox::activated, this, &ComboBox::Click);
}

QString ComboBox::Text() const { return currentIndex() >= 0 ? currentText() : placeholderText(); }

void ComboBox::setText(const QString& text) {
  const int item = findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
  if (item >= 0) {
    setCurrentIndex(item);
    return;
  }
  setPlaceholderText(text);
  setCurrentIndex(-1);
}

void ComboBox::setDesignFont(const QString& family, double points, bool bold) {
  setFont(detail::designFont(family, points, bold));
}

void ComboBox::mouseMoveEvent(QMouseEvent* event) {
  QComboBox::mouseMoveEvent(event);
  event->accept();
}

CommandButton::CommandButton(QWidget* parent, const QString& name, int index) : QPushButton(parent) {
  setControlName(this, name, index);
  prepareControl(this);
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, &CommandButton::Click);
}

void CommandButton::setDesignFont(const QString& family, double points, bool bold) {
  setFont(detail::designFont(family, points, bold));
}

void CommandButton::mouseMoveEvent(QMouseEvent* event) {
  QPushButton::mouseMoveEvent(event);
  event->accept();
}

}  // namespace tk
