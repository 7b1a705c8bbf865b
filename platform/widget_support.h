#pragma once
// Helpers shared by the control kinds of this folder; not part of the interface the windows use.
#include <QHideEvent>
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

// Called from the hideEvent of a control that takes keys (hidden itself, or with a panel that holds it): the focus,
// when the control or a part of it has it, goes nowhere, and a pending composition is dropped. Qt would keep the
// focus on a hidden widget when nothing else in the window takes it, and the keys would go on editing a control the
// user cannot see. A hide by the window system (the window minimised) keeps the focus for when it comes back.
void giveUpFocusWhenHidden(QWidget* control, const QHideEvent* event);

}  // namespace tk::detail
