// The pictures of the hand-reading section itself: the highlight behind the chosen tab.

#include <numbers>

#include "pictures/painting.h"
#include "pictures/sheet.h"

namespace tk::pictures {

using namespace detail;

namespace {

// A red ring drawn quickly by hand around the chosen tab, on the section's yellow: the label of the tab lies over
// it, so the ground is opaque and the ring leaves the label's 88 x 21 pixels in its middle free.
QImage drawTabHighlight(QSize size) {
  // One stroke of the pen, tilted a little, that goes once round and on past its start: it starts just inside the
  // ellipse and ends outside it, as a ring drawn in one go does.
  constexpr double kPi = std::numbers::pi;
  return drawPenRing(size, {.shift = QPointF(0, 0.5),
                            .radiusX = 61.5,
                            .radiusY = 27.5,
                            .tilt = -0.035,
                            .start = kPi * 0.92,
                            .sweep = 2 * kPi * 1.12,
                            .steps = 200,
                            .wave3 = 0.7,
                            .phase3 = 0.4,
                            .wave5 = 0.35,
                            .phase5 = 1.3,
                            .fifth = 7,
                            .setDownDrift = -1.0,
                            .setDownPart = 0.08,
                            .liftDrift = 2.6,
                            .liftFrom = 0.86,
                            .upPart = 0.5,
                            .fullHalfWidth = 0.95,
                            .swellPart = 0.15});
}

}  // namespace

PictureSheet handSectionPictures() { return {{QStringLiteral("手相功能圖"), {132, 64}, drawTabHighlight}}; }

}  // namespace tk::pictures
