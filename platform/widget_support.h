#pragma once
// Helpers shared by the control kinds of this folder; not part of the interface the windows use.
#include <QWidget>

namespace tk::detail {

// Left, Top, Width, Height in twips: the remembered twips while the pixel geometry is still the one they gave,
// otherwise the pixel geometry in twips (the control was moved or sized another way, for example by auto-size).
int twipsLeft(const QWidget* control);
int twipsTop(const QWidget* control);
int twipsWidth(const QWidget* control);
int twipsHeight(const QWidget* control);

// Places the control in twips within its container and remembers the twips.
void placeInTwips(QWidget* control, double left, double top, double width, double height);

}  // namespace tk::detail
