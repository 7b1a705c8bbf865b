#pragma once
// The one way to make the controls of the window design, so that a panel's code reads like the design's table of
// controls: each builder makes one control at its place in twips, with its design name and index (-1 for a plain
// control), and gives a text control its font before its first text.
#include <QColor>
#include <QFont>
#include <QString>

#include "pictures/fonts.h"
#include "pictures/palette.h"
#include "platform/buttons.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/picture_panel.h"
#include "platform/shape.h"
#include "platform/text_box.h"

namespace tk {

PicturePanel* makePanel(QWidget* container, const QString& name, int index, const Place& place,
                        const QColor& backColor);

// How an image shows its picture: at the picture's own size (the image takes it), or stretched over the place.
enum class PictureSize { Natural, Stretched };
// Whether an image draws a one-pixel black line round its picture.
enum class PictureBorder { None, Line };

// An image showing the picture (the empty text for none).
Image* makeImage(QWidget* container, const QString& name, int index, const Place& place, const QString& picture,
                 PictureSize size = PictureSize::Natural, PictureBorder border = PictureBorder::None);
// A picture store (備用圖): a hidden image holding the picture of its own name, "name" or "name(index)".
Image* makeStore(QWidget* container, const QString& name, int index, const Place& place);

struct LabelLook {
  QColor foreColor = palette::kText;
  QColor backColor;  // invalid: transparent
  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
  bool autoSize = true;  // sized to the caption, keeping Left and Top
  bool wordWrap = false;
  int linePitch = 0;  // pixels from one line's top to the next; 0 for the font's own spacing
};
Label* makeLabel(QWidget* container, const QString& name, int index, const Place& place, const QFont& font,
                 const QString& caption, const LabelLook& look = {});

// A single-line box of at most maxChars characters (0 for no limit).
TextBox* makeTextBox(QWidget* container, const QString& name, int index, const Place& place, const QFont& font,
                     int maxChars);
MultiLineTextBox* makeMultiLineTextBox(QWidget* container, const QString& name, int index, const Place& place,
                                       const QFont& font, const QString& text);
OptionButton* makeOptionButton(QWidget* container, const QString& name, int index, const Place& place,
                               const QFont& font, const QString& caption);
ComboBox* makeComboBox(QWidget* container, const QString& name, int index, const Place& place, const QFont& font);
CommandButton* makeCommandButton(QWidget* container, const QString& name, int index, const Place& place,
                                 const QFont& font, const QString& caption);

}  // namespace tk
