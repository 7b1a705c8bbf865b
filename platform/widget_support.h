#pragma once
// Helpers shared by the control kinds of this folder; not part of the interface the windows use.
#include <QFont>
#include <QString>
#include <QWidget>

namespace tk::detail {

// The font of the design: the family as the design names it, points turned into pixels at 96 dpi.
QFont designFont(const QString& family, double points, bool bold);

// Remembers the place given in twips, so that a place that does not fall on whole pixels (5930 twips is 395.3
// pixels) reads back as the design wrote it while the control still stands where it was put.
void rememberTwips(QWidget* control, double left, double top, double width, double height);

// Left, Top, Width, Height in twips: the remembered twips while the pixel geometry is still the one they gave,
// otherwise the pixel geometry in twips (the control was moved or sized another way, for example by auto-size).
int twipsLeft(const QWidget* control);
int twipsTop(const QWidget* control);
int twipsWidth(const QWidget* control);
int twipsHeight(const QWidget* control);

// Places the control in twips within its container and remembers the twips.
void placeInTwips(QWidget* control, double left, double top, double width, double height);

}  // namespace tk::detail
