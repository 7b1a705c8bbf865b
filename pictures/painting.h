#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

// Small drawing helpers shared by the picture files. Not part of the catalogue's interface.
namespace tk::pictures::detail {

// Background of the yellow panels (the name section, the menu, the help window).
inline const QColor kPanelColour{255, 250, 177};
// Hover colour of the word pictures.
inline const QColor kWordRed{196, 0, 0};
// Rules and frames of the panels' decoration.
inline const QColor kRuleRed{192, 0, 0};

inline const QString kKai = QStringLiteral("標楷體");
inline const QString kMing = QStringLiteral("新細明體");

// A font of the design's family at a size in pixels (the design's points at 96 dpi), antialiased.
QFont designFont(const QString& family, int pixelSize, bool bold);

// The font of Latin letters and figures, which the CJK fonts draw poorly at small sizes.
QFont latinFont(int pixelSize, bool bold);

// An image of the given size filled with the colour (transparent by default), ready for a QPainter.
QImage blankImage(int width, int height, const QColor& fill = Qt::transparent);

// A painter on the image with antialiasing for shapes and text.
void prepare(QPainter& painter);

// The width the text takes when drawn by drawCentredText.
qreal textAdvance(const QFont& font, const QString& text);

// Draws the text so that its ink is centred in the box, upright always and across unless told to hug the left or
// right edge; the baseline lands on a whole pixel so strokes stay crisp.
void drawCentredText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font, const QColor& colour,
                     Qt::Alignment across = Qt::AlignHCenter);

}  // namespace tk::pictures::detail
