#pragma once
// The window design places and sizes everything in twips; the screen works in pixels, 15 twips to the pixel.
#include <QPoint>
#include <QRect>
#include <QSize>

namespace tk {

inline constexpr int kTwipsPerPixel = 15;

// Pixels of a length or place in twips (rounded to the nearest pixel).
int px(double twips);
// Twips of a length or place in pixels.
double twips(double pixels);

QRect pxRect(double left, double top, double width, double height);  // arguments in twips
QPoint pxPoint(double x, double y);                                  // arguments in twips

}  // namespace tk
