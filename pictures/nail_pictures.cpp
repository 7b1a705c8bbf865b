// The drawing of the nail tab: eight fingertips seen from the back, upright, each with its kind of nail, black on
// white in eight columns parted by red lines above the section's yellow. From the left the nails are long,
// standard, round, short, shell-shaped, egg-shaped, long and narrow, and flat and square. Each fingertip lies
// inside the hotspot that the tab lays over it.

#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "pictures/painting.h"
#include "pictures/sheet.h"

namespace tk::pictures {

using namespace detail;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr QSize kDrawingSize(701, 239);
constexpr double kColumnWidth = 88;  // 1320 twips
constexpr double kRuleY = 160;       // 2400 twips

// A closed outline: half-widths across a height, given by a function of the height from the top (0) to the
// bottom (1), drawn as a smooth curve through many points.
template <typename HalfWidth>
QPainterPath symmetricOutline(QPointF top, double height, HalfWidth halfWidth) {
  constexpr int kSteps = 48;
  QPolygonF left;
  QPolygonF right;
  for (int i = 0; i <= kSteps; ++i) {
    // Closer together towards the ends, where the outline turns fastest.
    const double f = (1 - std::cos(kPi * i / kSteps)) / 2;
    const double w = halfWidth(f);
    right << QPointF(top.x() + w, top.y() + f * height);
    left << QPointF(top.x() - w, top.y() + f * height);
  }
  QPolygonF outline = right;
  for (auto it = left.crbegin(); it != left.crend(); ++it) outline << *it;
  QPainterPath path;
  path.addPolygon(outline);
  path.closeSubpath();
  return path;
}

// The half-width of a superellipse with half-axes a and b at the height f of its full height (0 top, 1 bottom):
// exponent 2 is an ellipse, more is squarer.
double superellipseHalfWidth(double a, double exponent, double f) {
  const double y = std::abs(2 * f - 1);
  return a * std::pow(std::max(0.0, 1 - std::pow(y, exponent)), 1 / exponent);
}

enum class NailKind { Long, Standard, Round, Short, Shell, Egg, LongNarrow, FlatSquare };

struct Nail {
  NailKind kind;
  double width;   // across, in pixels
  double length;  // from the free edge down to the root
  bool halfMoon;  // whether the pale half-moon at the root shows
};

// The outline of the nail with its free edge at `top`.
QPainterPath nailOutline(const Nail& nail, QPointF top) {
  const double a = nail.width / 2;
  switch (nail.kind) {
    case NailKind::Round:
    case NailKind::Egg:
      // An egg stands with its broad end at the tip; a round nail is a circle.
      return symmetricOutline(top, nail.length, [&](double f) {
        const double broad = nail.kind == NailKind::Egg ? 0.16 : 0.0;
        const double g = std::clamp(f + broad * std::sin(kPi * f) * (f - 0.5) * -2, 0.0, 1.0);
        return superellipseHalfWidth(a, 2, g) * (nail.kind == NailKind::Egg ? 1.0 - 0.18 * f : 1.0);
      });
    case NailKind::Shell:
      // Wide and rounded at the tip, narrowing evenly towards a narrow rounded root.
      return symmetricOutline(top, nail.length, [&](double f) {
        const double cap = std::sqrt(std::max(0.0, 1 - std::pow(1 - std::min(f / 0.22, 1.0), 2)));
        const double taper = 1 - 0.62 * std::pow(f, 1.3);
        const double root = std::sqrt(std::max(0.0, 1 - std::pow(std::max(0.0, (f - 0.86) / 0.14), 2)));
        return a * cap * taper * root;
      });
    case NailKind::FlatSquare:
      return symmetricOutline(top, nail.length, [&](double f) { return superellipseHalfWidth(a, 9, f); });
    case NailKind::Short:
      return symmetricOutline(top, nail.length, [&](double f) { return superellipseHalfWidth(a, 3.2, f); });
    case NailKind::Long:
    case NailKind::Standard:
    case NailKind::LongNarrow:
      break;
  }
  // Long and standard nails: rounded at the free edge and at the root, with straight sides between.
  const double ends = nail.kind == NailKind::LongNarrow ? 0.18 : 0.22;
  return symmetricOutline(top, nail.length, [&](double f) {
    const double e = std::min({1.0, f / ends, (1 - f) / ends});
    return a * std::sqrt(std::max(0.0, 1 - (1 - e) * (1 - e)));
  });
}

struct Fingertip {
  double width;   // across the finger, at the nail
  double bottom;  // where the drawing of the finger ends, open
  Nail nail;
  double nailDrop;  // from the end of the finger down to the nail's free edge
};

constexpr double kFingerTop = 10;

// The last joint below the nail, where the finger swells a little.
double jointOf(const Fingertip& tip) {
  const double tipHeight = tip.width / 2 * 0.95;
  return std::min(tip.bottom - 26, kFingerTop + tip.nail.length + tipHeight + 24);
}

// The finger's outline: up the left side, over the rounded end, down the right side, open at the bottom.
QPainterPath fingerOutline(const Fingertip& tip, double centreX) {
  const double half = tip.width / 2;
  const double tipHeight = half * 0.95;
  const double capBottom = kFingerTop + tipHeight;
  const double joint = jointOf(tip);
  const auto sideHalfWidth = [&](double y) {
    const double below = (y - capBottom) / (tip.bottom - capBottom);
    return half + 2.5 * below + 0.8 * std::exp(-std::pow((y - joint - 3) / 12, 2));
  };

  constexpr int kSideSteps = 60;
  constexpr int kCapSteps = 40;
  QPolygonF outline;
  for (int i = kSideSteps; i >= 0; --i) {
    const double y = capBottom + (tip.bottom - capBottom) * i / kSideSteps;
    outline << QPointF(centreX - sideHalfWidth(y), y);
  }
  for (int i = 1; i < kCapSteps; ++i) {
    const double angle = kPi * (1 - static_cast<double>(i) / kCapSteps);
    const double c = std::cos(angle);
    const double e = 2 / 2.3;
    outline << QPointF(centreX + half * std::copysign(std::pow(std::abs(c), e), c),
                       capBottom - tipHeight * std::pow(std::sin(angle), e));
  }
  for (int i = 0; i <= kSideSteps; ++i) {
    const double y = capBottom + (tip.bottom - capBottom) * i / kSideSteps;
    outline << QPointF(centreX + sideHalfWidth(y), y);
  }
  QPainterPath finger;
  finger.addPolygon(outline);
  return finger;
}

// The nail with its free edge at nailTop, then its pale free margin and half-moon.
void drawNail(QPainter& painter, const Nail& nail, QPointF nailTop, double pen) {
  const double centreX = nailTop.x();
  const QPainterPath nailPath = nailOutline(nail, nailTop);
  painter.setPen(QPen(Qt::black, pen * 1.3, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
  painter.drawPath(nailPath);

  painter.save();
  painter.setClipPath(nailPath);
  painter.setPen(QPen(QColor(60, 60, 60), pen * 0.8, Qt::SolidLine, Qt::RoundCap));
  const double margin = std::clamp(nail.length * 0.14, 2.5, 5.0);
  QPainterPath freeEdge;
  freeEdge.moveTo(centreX - nail.width / 2, nailTop.y() + margin + 2.2);
  freeEdge.quadTo(centreX, nailTop.y() + margin - 1.6, centreX + nail.width / 2, nailTop.y() + margin + 2.2);
  painter.drawPath(freeEdge);
  if (nail.halfMoon) {
    const double moonHalf = nail.width * (nail.kind == NailKind::Shell ? 0.2 : 0.3);
    const double rootY = nailTop.y() + nail.length;
    QPainterPath moon;
    moon.moveTo(centreX - moonHalf * 1.6, rootY);
    moon.cubicTo(centreX - moonHalf, rootY - moonHalf * 1.1, centreX + moonHalf, rootY - moonHalf * 1.1,
                 centreX + moonHalf * 1.6, rootY);
    painter.setPen(QPen(QColor(110, 110, 110), pen * 0.8, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(moon);
  }
  painter.restore();
}

// The fold of skin round the nail's root.
void drawRootFold(QPainter& painter, const Fingertip& tip, QPointF nailTop, double pen) {
  const double centreX = nailTop.x();
  const Nail& nail = tip.nail;
  const double rootY = nailTop.y() + nail.length;
  const double foldHalf = std::min(nail.width * 0.5 + 2, tip.width / 2 - 2);
  // Under a nail with a straight root the fold runs nearly straight, clear of the nail's corners.
  const bool straightRoot = nail.kind == NailKind::FlatSquare || nail.kind == NailKind::Short;
  const double foldRise = straightRoot ? 0.5 : std::min(6.0, nail.length * 0.3);
  const double foldDrop = straightRoot ? 5.0 : 4.0;
  QPainterPath fold;
  fold.moveTo(centreX - foldHalf, rootY - foldRise);
  fold.cubicTo(centreX - foldHalf * 0.7, rootY + foldDrop, centreX + foldHalf * 0.7, rootY + foldDrop,
               centreX + foldHalf, rootY - foldRise);
  painter.setPen(QPen(QColor(90, 90, 90), pen * 0.8, Qt::SolidLine, Qt::RoundCap));
  painter.drawPath(fold);
}

// Wrinkles across the back of the joint.
void drawJointWrinkles(QPainter& painter, const Fingertip& tip, double centreX, double pen) {
  const double half = tip.width / 2;
  const double joint = jointOf(tip);
  painter.setPen(QPen(QColor(80, 80, 80), pen * 0.8, Qt::SolidLine, Qt::RoundCap));
  for (int k = 0; k < 3; ++k) {
    const double y = joint - 3 + k * 3;
    const double span = half * (0.5 - 0.08 * std::abs(k - 1));
    QPainterPath wrinkle;
    wrinkle.moveTo(centreX - span, y);
    wrinkle.quadTo(centreX, y + 2 - (k == 1 ? 0.5 : 0), centreX + span, y);
    painter.drawPath(wrinkle);
  }
}

void drawFingertip(QPainter& painter, const Fingertip& tip, double centreX, double pen) {
  // The finger's outline, open at the bottom where the drawing cuts it.
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(Qt::black, pen * 1.4, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
  painter.drawPath(fingerOutline(tip, centreX));

  // The nail's free edge lies a little below the end of the finger.
  const QPointF nailTop(centreX, kFingerTop + tip.nailDrop);
  drawNail(painter, tip.nail, nailTop, pen);
  drawRootFold(painter, tip, nailTop, pen);
  drawJointWrinkles(painter, tip, centreX, pen);
}

QImage drawNails(QSize size) {
  QImage image = blankImage(size, palette::kPanelYellow);
  QPainter painter(&image);
  prepare(painter);
  scaleToCanvas(painter, size, kDrawingSize);
  const double pen = 1;

  painter.fillRect(QRectF(0, 0, kDrawingSize.width(), kRuleY), Qt::white);

  // Each fingertip as wide as its hotspot allows (less the pen), ending a little above the hotspot's foot.
  struct Column {
    double hotspotWidth, hotspotHeight;  // pixels
    Nail nail;
    double nailDrop;
  };
  const Column columns[] = {
      {55, 142, {NailKind::Long, 27, 52, true}, 4},       {56, 142, {NailKind::Standard, 29, 34, true}, 5},
      {62, 146, {NailKind::Round, 34, 34, false}, 5},     {53, 134, {NailKind::Short, 31, 17, false}, 9},
      {61, 136, {NailKind::Shell, 39, 37, true}, 5},      {51, 143, {NailKind::Egg, 29, 40, false}, 4},
      {59, 147, {NailKind::LongNarrow, 19, 54, true}, 4}, {58, 143, {NailKind::FlatSquare, 34, 33, false}, 8},
  };
  for (int i = 0; i < 8; ++i) {
    const Column& c = columns[i];
    const double left = 16 + kColumnWidth * i;
    const Fingertip tip{c.hotspotWidth - 8, 8 + c.hotspotHeight - 3, c.nail, c.nailDrop};
    drawFingertip(painter, tip, left + c.hotspotWidth / 2, pen);
  }

  painter.setRenderHint(QPainter::Antialiasing, false);
  for (int i = 1; i < 8; ++i) painter.fillRect(QRectF(kColumnWidth * i - 1, 0, 2, kRuleY), palette::kDesignRed);
  painter.fillRect(QRectF(0, kRuleY - 1, kDrawingSize.width(), 2), palette::kDesignRed);
  return image;
}

}  // namespace

PictureSheet nailPictures() { return {{QStringLiteral("指甲分析窗"), kDrawingSize, drawNails}}; }

}  // namespace tk::pictures
