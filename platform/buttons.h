#pragma once
// Option buttons, combo boxes and command buttons of the design.
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

namespace tk {

// An option button. The option buttons that share a container form one group; the group's exclusivity is kept
// here, so all of them may be cleared. Setting Value to true clears the others of the group and raises Click at
// once (also when it was true already); setting it to false raises nothing. A click by the user on a button that
// is not chosen makes it the chosen one.
class OptionButton : public QRadioButton {
  Q_OBJECT
  Q_PROPERTY(bool Value READ Value WRITE setValue)
  Q_PROPERTY(QString Caption READ Caption WRITE setCaption)

 public:
  OptionButton(QWidget* parent, const QString& name, int index = -1);

  bool Value() const { return isChecked(); }
  void setValue(bool value);
  QString Caption() const { return text(); }
  void setCaption(const QString& caption) { setText(caption); }
  void setDesignFont(const QString& family, double points, bool bold = false);
  void setBackColor(const QColor& color);

 signals:
  void Click();

 protected:
  void nextCheckState() override;
  void mouseMoveEvent(QMouseEvent* event) override;
};

// A combo box with a list of items. Text is the text shown: the chosen item's, or, while no item is chosen, the
// "no item" text (shown in the box). Click comes when the user chooses an item from the list.
class ComboBox : public QComboBox {
  Q_OBJECT
  Q_PROPERTY(QString Text READ Text WRITE setText)
  Q_PROPERTY(QString Tag READ Tag WRITE setTag)

 public:
  ComboBox(QWidget* parent, const QString& name, int index = -1);

  QString Text() const;
  // The item of that text becomes the chosen one; any other text clears the choice and is shown instead.
  void setText(const QString& text);
  QString Tag() const { return tag_; }
  void setTag(const QString& tag) { tag_ = tag; }
  void setDesignFont(const QString& family, double points, bool bold = false);

 signals:
  void Click();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  QString tag_;
};

// A command button; Click as a QPushButton clicks.
class CommandButton : public QPushButton {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE setCaption)

 public:
  CommandButton(QWidget* parent, const QString& name, int index = -1);

  QString Caption() const { return text(); }
  void setCaption(const QString& caption) { setText(caption); }
  void setDesignFont(const QString& family, double points, bool bold = false);

 signals:
  void Click();

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
};

}  // namespace tk
