/*
 * Allocates controls and configures them in an order that matters, because some setters resize the
 * control from what was set before. Each function hands container, name, index and place to the
 * constructor, then applies the look; a caption, text or picture, where given, comes last. Nothing
 * is kept between calls.
 */
#include "platform/builders.h"

namespace tk {

PicturePanel* makePanel(QWidget* container, const QString& name, int index, const Place& place,
                        const QColor& backColor) {
  auto* panel = new PicturePanel(container, name, index, place);
  panel->setBackColor(backColor);
  return panel;
}

Image* makeImage(QWidget* container, const QString& name, int index, const Place& place, const QString& picture,
                 PictureSize size, PictureBorder border) {
  auto* image = new Image(container, name, index, place);
  // Must precede the picture: an unstretched image takes the picture's size at once, and
  // stretching it later would not bring the size in place back.
  image->setStretch(size == PictureSize::Stretched);
  image->setBorder(border == PictureBorder::Line);
  image->setPicture(picture);
  return image;
}

Image* makeStore(QWidget* container, const QString& name, int index, const Place& place) {
  auto* store = new Image(container, name, index, place);
  store->hide();
  // The constructor has already built the object name, so index 3 gives "name(3)" and -1 the bare
  // name.
  store->setPicture(store->objectName());
  return store;
}

Label* makeLabel(QWidget* container, const QString& name, int index, const Place& place, const QFont& font,
                 const QString& caption, const LabelLook& look) {
  auto* label = new Label(container, name, index, place);
  label->setFont(font);
  label->setForeColor(look.foreColor);
  label->setBackColor(look.backColor);
  label->setAlignment(look.alignment);
  // Wrapping goes before auto-size: fitting an empty, unwrapped caption would collapse the width
  // that wrapping then keeps.
  label->setWordWrap(look.wordWrap);
  label->setLinePitch(look.linePitch);
  label->setAutoSize(look.autoSize);
  label->setCaption(caption);
  return label;
}

TextBox* makeTextBox(QWidget* container, const QString& name, int index, const Place& place, const QFont& font,
                     int maxChars) {
  auto* box = new TextBox(container, name, index, place);
  box->setFont(font);
  box->setMaxChars(maxChars);
  return box;
}

MultiLineTextBox* makeMultiLineTextBox(QWidget* container, const QString& name, int index, const Place& place,
                                       const QFont& font, const QString& text) {
  auto* box = new MultiLineTextBox(container, name, index, place);
  box->setFont(font);
  box->setText(text);
  return box;
}

OptionButton* makeOptionButton(QWidget* container, const QString& name, int index, const Place& place,
                               const QFont& font, const QString& caption) {
  // The container, as Qt parent, also defines the group: setValue(true) clears its other direct
  // option buttons.
  auto* button = new OptionButton(container, name, index, place);
  button->setFont(font);
  button->setCaption(caption);
  return button;
}

ComboBox* makeComboBox(QWidget* container, const QString& name, int index, const Place& place, const QFont& font) {
  auto* box = new ComboBox(container, name, index, place);
  box->setFont(font);
  // Still without items; until they are added, setText only changes the "no item" text.
  return box;
}

CommandButton* makeCommandButton(QWidget* container, const QString& name, int index, const Place& place,
                                 const QFont& font, const QString& caption) {
  auto* button = new CommandButton(container, name, index, place);
  button->setFont(font);
  // QPushButton takes a single "&" as a shortcut mark; a literal one is written "&&".
  button->setCaption(caption);
  return button;
}

}  // namespace tk
