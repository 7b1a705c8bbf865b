#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

// Every picture of the window design, drawn in code and handed out by the name of the store or control that holds
// it in the design. Nothing is read from disk. The entries live in the drawing files' sheets (pictures/sheet.h).
namespace tk::pictures {

// The picture of the catalogue name, drawn on first use and cached; a null QPixmap for an unknown name. Drawn for a
// screen of the given device pixel ratio, it holds that many pixels to each of the design's and carries the ratio,
// so that it paints at the design's size with the screen's sharpness; each ratio asked for is drawn once.
QPixmap picture(const QString& name, qreal ratio = 1);
// The size of the picture in the design's pixels (its size on the screen), without drawing it; an invalid size
// for an unknown name.
QSize size(const QString& name);
bool contains(const QString& name);
// All catalogue names, sheet by sheet in a fixed order.
QStringList names();

}  // namespace tk::pictures
