#pragma once
// What a control looks like as drawn, for the tests that check what the user sees.
#include <QColor>
#include <QImage>
#include <QWidget>

namespace tk::testing {

// Whether the control draws a one-pixel black border round what it shows.
inline bool hasBlackBorder(const QWidget* control) {
  const QImage shot = const_cast<QWidget*>(control)->grab().toImage();
  for (int x = 0; x < shot.width(); ++x) {
    if (shot.pixelColor(x, 0) != Qt::black || shot.pixelColor(x, shot.height() - 1) != Qt::black) return false;
  }
  for (int y = 0; y < shot.height(); ++y) {
    if (shot.pixelColor(0, y) != Qt::black || shot.pixelColor(shot.width() - 1, y) != Qt::black) return false;
  }
  return true;
}

}  // namespace tk::testing
