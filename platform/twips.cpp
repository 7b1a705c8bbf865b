/*
 * Converts twips to whole pixels, and pixels back without rounding.
 */
#include "platform/twips.h"

#include <QtGlobal>

namespace tk {

int px(double twips) { return qRound(twips / kTwipsPerPixel); }

double twips(double pixels) { return pixels * kTwipsPerPixel; }

// Size rounds apart from position: left 8, width 8 end at pixel 2, yet px(16) is 1.
QRect pxRect(double left, double top, double width, double height) {
  return QRect(px(left), px(top), px(width), px(height));
}

QPoint pxPoint(double x, double y) { return QPoint(px(x), px(y)); }

}  // namespace tk
