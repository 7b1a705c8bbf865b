// The pictures of the hand-reading section itself: the highlight behind the chosen tab.

#include <QPointF>
#include <cmath>
#include <numbers>

#include "pictures/painting.h"
#include "pictures/sheet.h"

namespace tk::pictures {

using namespace detail;

namespace {

// A red ring drawn quickly by hand around the chosen tab, on the section's yellow: the label of the tab lies over
// it, so the ground is opaque and the ring leaves the label's 88 x 21 pixels in its middle free.
QImage drawTabHighlight(QSize size) {
  QImage image = blankImage(size, palette::kPanelYellow);
  QPainter painter(&image);
  prepare(painter);
  painter.scale(size.width() / 132.0, size.height() / 64.0);

  // One stroke of the pen, tilted a little, that goes once round and on past its start, thin where the pen sets
  // down and lifts; short pieces with round ends of the width the pen has there.
  constexpr double kPi = std::numbers::pi;
  constexpr int kSteps = 200;
  const QPointF centre(66, 32.5);
  const double tilt = -0.035;
  const double start = kPi * 0.92;
  const double sweep = 2 * kPi * 1.12;
  const auto along = [&](double f) {
    const double t = start + sweep * f;
    const double wobble = 0.7 * std::sin(3 * t + 0.4) + 0.35 * std::sin(7 * t + 1.3);
    // The pen starts just inside the ellipse and ends outside it, as a ring drawn in one go does.
    const double drift = -1.0 * std::max(0.0, 1 - f / 0.08) + 2.6 * std::max(0.0, (f - 0.86) / 0.14);
    const double a = 61.5 + wobble + drift;
    const double b = 27.5 + 0.5 * (wobble + drift);
    const QPointF p(a * std::cos(t), b * std::sin(t));
    return centre +
           QPointF(p.x() * std::cos(tilt) - p.y() * std::sin(tilt), p.x() * std::sin(tilt) + p.y() * std::cos(tilt));
  };
  QPointF previous = along(0);
  for (int i = 1; i <= kSteps; ++i) {
    const double f = static_cast<double>(i) / kSteps;
    const QPointF next = along(f);
    const double width = 0.9 + 1.9 * std::min({1.0, f / 0.15, (1 - f) / 0.12});
    painter.setPen(QPen(palette::kRingRed, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(previous, next);
    previous = next;
  }
  return image;
}

}  // namespace

PictureSheet handSectionPictures() { return {{QStringLiteral("手相功能圖"), {132, 64}, drawTabHighlight}}; }

}  // namespace tk::pictures
