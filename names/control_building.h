#pragma once
// Small builders for the controls of the name section: each makes one control of the design at its place in
// twips, so the layout code reads like the design's table.
#include <QColor>
#include <QString>

#include "platform/image.h"
#include "platform/label.h"

namespace tk::names {

// The back colour of the section and of all its inner panels.
inline const QColor kSectionColor{255, 250, 177};
// The red of the section's frames, dividers and notices.
inline const QColor kDecorationRed{192, 0, 0};

inline Image* makeImage(QWidget* parent, const QString& name, int index, double left, double top, double width,
                        double height, const QString& picture) {
  auto* image = new Image(parent, name, index);
  image->setTwipsGeometry(left, top, width, height);
  image->setPicture(picture);
  return image;
}

// A hidden picture store; it shows its own picture's name.
inline Image* makeStore(QWidget* parent, const QString& name, double left, double top, double width, double height) {
  Image* store = makeImage(parent, name, -1, left, top, width, height, name);
  store->hide();
  return store;
}

// A label of the entry area: "新細明體" 12 pt, transparent, sized to its caption.
inline Label* makeLabel(QWidget* parent, const QString& name, int index, double left, double top,
                        const QString& caption, bool centred) {
  auto* label = new Label(parent, name, index);
  label->setDesignFont(QStringLiteral("新細明體"), 12);
  label->setAlignment(centred ? (Qt::AlignHCenter | Qt::AlignTop) : (Qt::AlignLeft | Qt::AlignTop));
  label->setAutoSize(true);
  label->setTwipsGeometry(left, top, 15, 15);
  label->setCaption(caption);
  return label;
}

}  // namespace tk::names
