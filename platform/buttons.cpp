#include "platform/buttons.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPalette>
#include <QPointer>
#include <QProxyStyle>

#include "platform/widget_support.h"

namespace tk {
namespace {

// The application's style with one change: a combo box opens its list under itself, as many items high as it shows
// (its maxVisibleItems) with a scroll bar for the rest. Styles that show the list as a menu over the box ignore that
// count and open a column as tall as the screen.
class ListBelowStyle : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == QStyle::SH_ComboBox_Popup) return 0;
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

QStyle* listBelowStyle() {
  static QPointer<QStyle> style;
  if (!style) {
    style = new ListBelowStyle;  // follows the application's style
    style->setParent(qApp);
  }
  return style;
}

}  // namespace

OptionButton::OptionButton(QWidget* container, const QString& name, int index, const Place& place)
    : QRadioButton(container), DesignControl(this, name, index, place) {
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

ComboBox::ComboBox(QWidget* container, const QString& name, int index, const Place& place)
    : QComboBox(container), DesignControl(this, name, index, place) {
  setEditable(false);
  setStyle(listBelowStyle());
  setMaxVisibleItems(kVisibleItems);
  // The "no item" text reads like an item's, not greyed as a hint.
  QPalette p = palette();
  p.setColor(QPalette::PlaceholderText, p.color(QPalette::ButtonText));
  setPalette(p);
  connect(this, &QComboBox::activated, this, &ComboBox::Click);
  // The box and its list take keys as they are, as a native number field does: with an input method in Chinese
  // mode, a digit typed into the open list would otherwise become a composition that nothing shows.
  setAttribute(Qt::WA_InputMethodEnabled, false);
}

void ComboBox::showPopup() {
  QComboBox::showPopup();
  // The list takes the input method again each time it opens; it must not while it has the focus.
  view()->setAttribute(Qt::WA_InputMethodEnabled, false);
}

void ComboBox::hideEvent(QHideEvent* event) {
  hidePopup();
  detail::giveUpFocusWhenHidden(this, event);
  QComboBox::hideEvent(event);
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

CommandButton::CommandButton(QWidget* container, const QString& name, int index, const Place& place)
    : QPushButton(container), DesignControl(this, name, index, place) {
  setAutoDefault(false);
  connect(this, &QPushButton::clicked, this, &CommandButton::Click);
}

}  // namespace tk
