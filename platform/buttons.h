#pragma once
// Option buttons, combo boxes and command buttons of the design.
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "platform/control.h"

namespace tk {

// An option button. The option buttons that share a container form one group; the group's exclusivity is kept
// here, so all of them may be cleared. Setting Value to true clears the others of the group and raises Click at
// once (also when it was true already); setting it to false raises nothing. A click by the user on a button that
// is not chosen makes it the chosen one.
class OptionButton : public QRadioButton, public DesignControl {
  Q_OBJECT
  Q_PROPERTY(QString Tag READ Tag WRITE setTag)
  Q_PROPERTY(int Left READ Left WRITE setLeft)
  Q_PROPERTY(int Top READ Top WRITE setTop)
  Q_PROPERTY(int Width READ Width WRITE setWidth)
  Q_PROPERTY(int Height READ Height WRITE setHeight)
  Q_PROPERTY(bool Value READ Value WRITE setValue)
  Q_PROPERTY(QString Caption READ Caption WRITE setCaption)

 public:
  OptionButton(QWidget* container, const QString& name, int index, const Place& place);

  bool Value() const { return isChecked(); }
  void setValue(bool value);
  QString Caption() const { return text(); }
  void setCaption(const QString& caption) { setText(caption); }
  void setBackColor(const QColor& color);

 signals:
  void Click();

 protected:
  void nextCheckState() override;
};

// A combo box with a list of items that takes no typing and no input method. Text is the text shown: the chosen item's,
// or, while no item is chosen, the "no item" text (shown in the box). Click comes when the user chooses an item from
// the list. The list opens under the box, kVisibleItems items high, with a scroll bar for the rest.
class ComboBox : public QComboBox, public DesignControl {
  Q_OBJECT
  Q_PROPERTY(QString Tag READ Tag WRITE setTag)
  Q_PROPERTY(int Left READ Left WRITE setLeft)
  Q_PROPERTY(int Top READ Top WRITE setTop)
  Q_PROPERTY(int Width READ Width WRITE setWidth)
  Q_PROPERTY(int Height READ Height WRITE setHeight)
  Q_PROPERTY(QString Text READ Text WRITE setText)

 public:
  static constexpr int kVisibleItems = 10;

  ComboBox(QWidget* container, const QString& name, int index, const Place& place);

  QString Text() const;
  // The item of that text becomes the chosen one; any other text clears the choice and is shown instead.
  void setText(const QString& text);
  // Opens the list, which takes no input method either.
  void showPopup() override;

 signals:
  void Click();

 protected:
  void hideEvent(QHideEvent* event) override;
};

// A command button; Click as a QPushButton clicks.
class CommandButton : public QPushButton, public DesignControl {
  Q_OBJECT
  Q_PROPERTY(QString Tag READ Tag WRITE setTag)
  Q_PROPERTY(int Left READ Left WRITE setLeft)
  Q_PROPERTY(int Top READ Top WRITE setTop)
  Q_PROPERTY(int Width READ Width WRITE setWidth)
  Q_PROPERTY(int Height READ Height WRITE setHeight)
  Q_PROPERTY(QString Caption READ Caption WRITE setCaption)

 public:
  CommandButton(QWidget* container, const QString& name, int index, const Place& place);

  QString Caption() const { return text(); }
  void setCaption(const QString& caption) { setText(caption); }

 signals:
  void Click();
};

}  // namespace tk
