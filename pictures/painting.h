#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include "pictures/fonts.h"
#include "pictures/palette.h"

// Small drawing helpers shared by the picture files. Not part of the catalogue's interface.
namespace tk::pictures::detail {

// The face of Latin letters and figures, which the CJK fonts draw poorly at small sizes.
inline const QString kLatinFace = QStringLiteral("DejaVu Sans");

// An image of the given size filled with the colour (transparent by default), ready for a QPainter.
QImage blankImage(QSize size, const QColor& fill = Qt::transparent);

// A painter on the image with antialiasing for shapes and text.
void prepare(QPainter& painter);

// Draws the text so that its ink is centred in the box, upright always and across unless told to hug the left or
// right edge; the baseline lands on a whole pixel so strokes stay crisp.
void drawCentredText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font, const QColor& colour,
                     Qt::Alignment across = Qt::AlignHCenter);

// Words on the panel yellow, centred, in the bold Kai face of the image buttons: the buttons of the name section
// and the menu show such pictures, black for their normal look and red for their hover look.
QImage drawWords(QSize size, const QString& words, const QColor& colour);

}  // namespace tk::pictures::detail
