// The drawing of the hand-shape tab: six hands, each of its kind, seen from the back with the fingers up, in six
// white boxes parted by red lines above the section's yellow. From the left: square, knotty, pointed, conic,
// spatulate and primitive. Each hand lies wholly inside the hotspot that the tab lays over it, so the pointer
// finds the hand it is on.

#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>
#include <vector>

#include "pictures/painting.h"
#include "pictures/sheet.h"

namespace tk::pictures {

using namespace detail;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr QSize kDrawingSize(701, 238);
// The red rule under the boxes, and the yellow band below it (the bottom quarter).
constexpr double kRuleTop = 177;
constexpr double kRuleHeight = 2;
// The red lines between the boxes, in the strips between the hotspots.
constexpr double kDividers[] = {115, 231.5, 348.5, 465, 583};

// A bump of height 1 at `at`, `spread` wide on either side.
double bump(double x, double at, double spread) {
  const double d = (x - at) / spread;
  return std::exp(-d * d);
}

// A point of a superellipse with half-axes a and b: exponent 2 is an ellipse, more is squarer, less is pointier.
QPointF superellipse(double a, double b, double exponent, double angle) {
  const double c = std::cos(angle);
  const double s = std::sin(angle);
  const double e = 2.0 / exponent;
  return {a * std::copysign(std::pow(std::abs(c), e), c), b * std::copysign(std::pow(std::abs(s), e), s)};
}

// A finger or a thumb: its axis starts at the middle of its root, inside the palm, and runs up (angle 0) or leans
// outwards (degrees, positive to the right), bending by `curl` degrees from root to tip.
struct Digit {
  // The joints that show beyond the palm: two on a finger, one on a thumb (the last of kJoints).
  int joints = 2;
  QPointF root;
  double angle = 0;
  double length = 40;
  double rootWidth = 14;
  double tipWidth = 12;
  double knuckles = 0;   // how far the joints swell on either side
  double flare = 0;      // how far the tip widens just below its end, as on a spatula
  double tipShape = 2;   // exponent of the tip's curve
  double tipHeight = 0;  // length of the tip's curve; 0 for half the tip's width
  double curl = 0;
  // The nail, on the back of the last joint.
  double nailLength = 10;
  double nailWidth = 0;  // 0 for 70 % of the tip's width
  double nailShape = 3;
  double nailGap = 2;  // from the tip's end down to the nail's free edge
  // Joint creases across the back of the digit, and how many strokes each.
  int creaseStrokes = 2;
  double creaseWeight = 0.7;
};

// Where a finger's joints lie along it, as parts of its length from the root.
constexpr double kJoints[] = {0.34, 0.66};

std::span<const double> joints(const Digit& d) { return std::span(kJoints).last(std::clamp(d.joints, 0, 2)); }

// Turns points given across (x, to the right) and along (y, up from the root) the digit into the drawing's places,
// following the bend of its axis.
class DigitFrame {
 public:
  explicit DigitFrame(const Digit& d) : d_(d) {
    constexpr int kSteps = 40;
    const double step = (d.length + kRootDepth) / kSteps;
    // The axis starts below the root, inside the palm, so that the digit overlaps it.
    QPointF at = d.root - up(heading(0)) * kRootDepth;
    for (int i = 0; i <= kSteps; ++i) {
      const double v = -kRootDepth + i * step;
      axis_.push_back(at);
      headings_.push_back(heading(v));
      at += up(heading(v + step / 2)) * step;
    }
  }

  QPointF map(double across, double along) const {
    const double v = std::clamp(along, -kRootDepth, d_.length);
    const double pos = (v + kRootDepth) / (d_.length + kRootDepth) * (axis_.size() - 1);
    const int i = std::min(static_cast<int>(pos), static_cast<int>(axis_.size()) - 2);
    const double f = pos - i;
    const QPointF point = axis_[i] * (1 - f) + axis_[i + 1] * f;
    const double h = headings_[i] * (1 - f) + headings_[i + 1] * f;
    // Beyond the end (the tip's curve), go on straight along the last heading.
    const double beyond = along - v;
    return point + up(h) * beyond + QPointF(std::cos(h), std::sin(h)) * across;
  }

  static constexpr double kRootDepth = 10;

 private:
  static QPointF up(double heading) { return {std::sin(heading), -std::cos(heading)}; }
  double heading(double v) const { return (d_.angle + d_.curl * std::clamp(v / d_.length, 0.0, 1.0)) * kPi / 180.0; }

  const Digit& d_;
  std::vector<QPointF> axis_;
  std::vector<double> headings_;
};

double halfWidth(const Digit& d, double v) {
  const double f = std::clamp(v / d.length, 0.0, 1.0);
  double w = (d.rootWidth + (d.tipWidth - d.rootWidth) * f) / 2;
  for (double joint : joints(d)) w += d.knuckles * bump(f, joint, 0.07);
  w += d.flare * bump(f, 0.9, 0.07);
  return w;
}

double tipHeight(const Digit& d) { return d.tipHeight > 0 ? d.tipHeight : d.tipWidth / 2; }

QPainterPath digitOutline(const Digit& d) {
  const DigitFrame frame(d);
  const double capStart = d.length - tipHeight(d);
  QPolygonF outline;
  constexpr int kSideSteps = 36;
  for (int i = 0; i <= kSideSteps; ++i) {
    const double v = -DigitFrame::kRootDepth + (capStart + DigitFrame::kRootDepth) * i / kSideSteps;
    outline << frame.map(halfWidth(d, v), v);
  }
  const double capWidth = halfWidth(d, capStart);
  constexpr int kCapSteps = 32;
  for (int i = 1; i < kCapSteps; ++i) {
    const QPointF p = superellipse(capWidth, tipHeight(d), d.tipShape, kPi * i / kCapSteps);
    outline << frame.map(p.x(), capStart + p.y());
  }
  for (int i = kSideSteps; i >= 0; --i) {
    const double v = -DigitFrame::kRootDepth + (capStart + DigitFrame::kRootDepth) * i / kSideSteps;
    outline << frame.map(-halfWidth(d, v), v);
  }
  QPainterPath path;
  path.addPolygon(outline);
  path.closeSubpath();
  return path;
}

QPainterPath nailOutline(const Digit& d) {
  const DigitFrame frame(d);
  const double top = d.length - d.nailGap;
  const double half = (d.nailWidth > 0 ? d.nailWidth : 0.7 * d.tipWidth) / 2;
  const double middle = top - d.nailLength / 2;
  QPolygonF outline;
  constexpr int kSteps = 48;
  for (int i = 0; i < kSteps; ++i) {
    const QPointF p = superellipse(half, d.nailLength / 2, d.nailShape, 2 * kPi * i / kSteps);
    outline << frame.map(p.x(), middle + p.y());
  }
  QPainterPath path;
  path.addPolygon(outline);
  path.closeSubpath();
  return path;
}

// Short curved strokes across the back of each joint.
void drawCreases(QPainter& painter, const Digit& d, double pen) {
  const DigitFrame frame(d);
  painter.setPen(QPen(QColor(70, 70, 70), pen * d.creaseWeight, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  // On a short digit the last joint comes close to the nail: the creases keep clear of it.
  const double nailRoot = d.length - d.nailGap - d.nailLength;
  const double highest = nailRoot - 2 - (d.creaseStrokes - 1) * 1.1;
  for (double joint : joints(d)) {
    const double v = std::min(joint * d.length, highest);
    const double half = halfWidth(d, v) * 0.55;
    for (int k = 0; k < d.creaseStrokes; ++k) {
      const double at = v + (k - (d.creaseStrokes - 1) / 2.0) * 2.2;
      const double span = half * (1 - 0.18 * std::abs(k - (d.creaseStrokes - 1) / 2.0));
      QPainterPath crease;
      crease.moveTo(frame.map(-span, at - 0.8));
      crease.quadTo(frame.map(0, at + 0.9), frame.map(span, at - 0.8));
      painter.drawPath(crease);
    }
  }
}

// The back of the hand, from the wrist's cut up to the knuckles: the knuckle line arches a little, and each side
// may swell outwards (a plump or a broad hand).
struct Palm {
  double centreX = 55;
  double wristBottom = 158;
  double wristWidth = 44;
  double bottom = 128;  // where the palm meets the wrist
  double bottomWidth = 60;
  double top = 64;
  double topWidth = 60;
  double arch = 3;        // how much higher the knuckle line stands in its middle
  double leftSwell = 0;   // the thumb's side
  double rightSwell = 0;  // the little finger's side
  double corner = 6;      // rounding of the top corners
};

QPainterPath palmOutline(const Palm& p) {
  const double cx = p.centreX;
  QPainterPath path;
  path.moveTo(cx - p.wristWidth / 2, p.wristBottom + 2);
  path.cubicTo(cx - p.wristWidth / 2, p.bottom + (p.wristBottom - p.bottom) * 0.4, cx - p.bottomWidth / 2, p.bottom + 6,
               cx - p.bottomWidth / 2, p.bottom);
  const double midY = (p.top + p.bottom) / 2;
  path.cubicTo(cx - p.bottomWidth / 2 - p.leftSwell, midY + 8, cx - p.topWidth / 2 - p.leftSwell * 0.6,
               p.top + p.corner + 10, cx - p.topWidth / 2, p.top + p.corner);
  path.quadTo(cx - p.topWidth / 2, p.top, cx - p.topWidth / 2 + p.corner, p.top - p.arch * 0.3);
  path.quadTo(cx, p.top - p.arch * 1.6, cx + p.topWidth / 2 - p.corner, p.top - p.arch * 0.3);
  path.quadTo(cx + p.topWidth / 2, p.top, cx + p.topWidth / 2, p.top + p.corner);
  path.cubicTo(cx + p.topWidth / 2 + p.rightSwell * 0.6, p.top + p.corner + 10, cx + p.bottomWidth / 2 + p.rightSwell,
               midY + 8, cx + p.bottomWidth / 2, p.bottom);
  path.cubicTo(cx + p.bottomWidth / 2, p.bottom + 6, cx + p.wristWidth / 2, p.bottom + (p.wristBottom - p.bottom) * 0.4,
               cx + p.wristWidth / 2, p.wristBottom + 2);
  path.closeSubpath();
  return path;
}

struct Hand {
  Palm palm;
  Digit thumb;
  Digit fingers[4];  // index, middle, ring, little, left to right (a right hand from its back)
  // Veins on the back of the hand, from the wrist towards the knuckles: how dark (0 for none).
  int veins = 0;
  // The skin between the thumb and the index finger: where it leaves the thumb (part of the thumb's length) and
  // how far below the knuckle line it meets the palm's side.
  double webAlong = 0.55;
  double webTop = 6;
};

// The skin that joins the thumb to the hand: the web towards the index finger, its free edge curving in towards
// the hand, and the ball of the thumb, which swells out from the palm's side down to the wrist.
QPainterPath thumbJoin(const Hand& hand) {
  const Digit& t = hand.thumb;
  const Palm& p = hand.palm;
  const DigitFrame frame(t);
  const double left = p.centreX - p.topWidth / 2;
  const QPointF inward(p.centreX, (p.top + p.bottom) / 2);

  const double v = hand.webAlong * t.length;
  const QPointF webStart = frame.map(halfWidth(t, v) - 0.5, v);
  const QPointF webEnd(left + 1, p.top + hand.webTop);
  QPainterPath join;
  join.moveTo(frame.map(0, 0));
  join.lineTo(webStart);
  // The web leaves the palm's side along it, so the two meet without a notch.
  join.quadTo(QPointF(webEnd.x(), std::max(webStart.y(), webEnd.y())), webEnd);
  join.lineTo(inward);

  // The ball runs on from the thumb's underside and bends down into the wrist.
  const QPointF ballStart = frame.map(-halfWidth(t, 0.5 * t.length) + 0.5, 0.5 * t.length);
  const QPointF underside = frame.map(-halfWidth(t, 0.15 * t.length) + 0.5, 0.15 * t.length);
  const QPointF ballEnd(p.centreX - p.bottomWidth / 2 + 0.5, p.bottom);
  // Where the underside, carried on, meets the upright through the end: the bend's corner, so that it joins both
  // without a kink.
  const QPointF heading = underside - ballStart;
  const double reach = heading.x() != 0 ? (ballEnd.x() - ballStart.x()) / heading.x() : 1;
  QPointF corner = ballStart + heading * std::max(reach, 0.0);
  corner.setY(std::min(corner.y(), ballEnd.y()));
  join.lineTo(ballEnd);
  join.quadTo(corner, ballStart);
  join.closeSubpath();
  return join;
}

// The outline alone, without the small holes that neighbouring fingers enclose where their joints touch.
QPainterPath outerContour(const QPainterPath& united) {
  QPolygonF outer;
  double outerArea = -1;
  for (const QPolygonF& part : united.simplified().toSubpathPolygons()) {
    const QRectF bounds = part.boundingRect();
    if (bounds.width() * bounds.height() > outerArea) {
      outerArea = bounds.width() * bounds.height();
      outer = part;
    }
  }
  QPainterPath path;
  path.addPolygon(outer);
  path.closeSubpath();
  return path;
}

// Draws the hand centred across at centreX.
void drawHand(QPainter& painter, const Hand& hand, double centreX, double pen) {
  QPainterPath body = palmOutline(hand.palm);
  body = body.united(digitOutline(hand.thumb)).united(thumbJoin(hand));
  for (const Digit& finger : hand.fingers) body = body.united(digitOutline(finger));
  body = outerContour(body);

  painter.save();
  painter.translate(centreX - body.boundingRect().center().x(), 0);

  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::white);
  painter.drawPath(body);

  if (hand.veins > 0) {
    // Faint lines that rise from the wrist towards the knuckles.
    const Palm& p = hand.palm;
    painter.setPen(QPen(QColor(150, 150, 150, hand.veins), pen * 0.8, Qt::SolidLine, Qt::RoundCap));
    const double spread[] = {-0.22, 0.02, 0.24};
    for (double s : spread) {
      QPainterPath vein;
      vein.moveTo(p.centreX + s * p.wristWidth * 0.6, p.wristBottom - 4);
      vein.cubicTo(p.centreX + s * p.bottomWidth * 0.8, p.bottom, p.centreX + s * p.topWidth * 1.2 - 3,
                   (p.top + p.bottom) / 2, p.centreX + s * p.topWidth * 1.3, p.top + 10);
      painter.drawPath(vein);
    }
  }

  // The outline, open at the wrist's cut.
  painter.save();
  painter.setClipRect(QRectF(-10, -10, 140, hand.palm.wristBottom + 10));
  painter.setPen(QPen(Qt::black, pen * 1.35, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(body);
  painter.restore();

  painter.setPen(QPen(Qt::black, pen * 0.85, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(nailOutline(hand.thumb));
  for (const Digit& finger : hand.fingers) painter.drawPath(nailOutline(finger));

  drawCreases(painter, hand.thumb, pen);
  for (const Digit& finger : hand.fingers) drawCreases(painter, finger, pen);
  painter.restore();
}

// The four fingers, index to little, from one pattern: the x of their roots, their lengths, leans and bends. The
// little finger's root stands a little lower than the others.
void setFingers(Hand& h, const Digit& pattern, double rootY, double littleDrop, const std::array<double, 4>& xs,
                const std::array<double, 4>& lengths, const std::array<double, 4>& angles,
                const std::array<double, 4>& curls = {}) {
  for (int i = 0; i < 4; ++i) {
    Digit& finger = h.fingers[i];
    finger = pattern;
    finger.root = {xs[i], rootY + (i == 3 ? littleDrop : 0)};
    finger.length = lengths[i];
    finger.angle = angles[i];
    finger.curl = curls[i];
  }
}

// The hands, each in pixels of its own (centred across in its hotspot afterwards; y from the drawing's top).
// clang-format off

// Square: a palm as wide as it is long, fingers of one width with square ends and square nails, a strong thumb.
Hand squareHand() {
  Hand h;
  h.palm = {.centreX = 58, .wristBottom = 159, .wristWidth = 48, .bottom = 130, .bottomWidth = 64, .top = 66,
            .topWidth = 64, .arch = 2, .corner = 4};
  h.thumb = {.joints = 1, .root = {37, 102}, .angle = -38, .length = 50, .rootWidth = 21, .tipWidth = 17,
             .tipShape = 4.5, .nailLength = 11, .nailWidth = 12, .nailShape = 5, .nailGap = 2.5};
  h.webTop = 12;
  setFingers(h, {.rootWidth = 15.5, .tipWidth = 14.5, .tipShape = 5, .tipHeight = 5, .nailLength = 10,
                 .nailWidth = 10.5, .nailShape = 6, .nailGap = 2},
             68, 5, {34, 50, 66, 81}, {50, 56, 52, 42}, {-4, -1, 2, 6});
  return h;
}

// Knotty: a long palm, long lean fingers swelling at every joint, long nails, a long straight thumb.
Hand knottyHand() {
  Hand h;
  h.palm = {.centreX = 57, .wristBottom = 159, .wristWidth = 40, .bottom = 136, .bottomWidth = 54, .top = 68,
            .topWidth = 54, .arch = 3, .corner = 6};
  h.veins = 150;
  h.thumb = {.joints = 1, .root = {39, 104}, .angle = -32, .length = 52, .rootWidth = 16, .tipWidth = 11.5,
             .knuckles = 2.2, .tipShape = 2.5, .nailLength = 12, .nailWidth = 7.5, .nailShape = 2.6, .nailGap = 2.5,
             .creaseStrokes = 3};
  h.webTop = 14;
  setFingers(h, {.rootWidth = 11, .tipWidth = 9.5, .knuckles = 1.9, .tipShape = 2.6, .nailLength = 13,
                 .nailWidth = 7, .nailShape = 2.6, .nailGap = 2, .creaseStrokes = 3, .creaseWeight = 0.85},
             70, 5, {35.5, 50, 64, 77.5}, {52, 58, 54, 45}, {-9, -3, 3, 10});
  return h;
}

// Pointed: slender and long, the palm narrowing towards the fingers, thin fingers tapering to points, long
// almond nails.
Hand pointedHand() {
  Hand h;
  h.palm = {.centreX = 57, .wristBottom = 157, .wristWidth = 38, .bottom = 132, .bottomWidth = 52, .top = 72,
            .topWidth = 44, .arch = 4, .corner = 8};
  h.veins = 110;
  h.thumb = {.joints = 1, .root = {42, 108}, .angle = -28, .length = 50, .rootWidth = 14, .tipWidth = 8,
             .tipShape = 1.5, .tipHeight = 9, .nailLength = 13, .nailWidth = 6, .nailShape = 1.7, .nailGap = 3};
  h.webTop = 14;
  setFingers(h, {.rootWidth = 10.5, .tipWidth = 6.5, .tipShape = 1.4, .tipHeight = 9, .nailLength = 14,
                 .nailWidth = 5.2, .nailShape = 1.6, .nailGap = 3, .creaseStrokes = 1},
             74, 5, {42, 53, 63.5, 73.5}, {55, 61, 57, 47}, {-5, -1, 3, 8}, {2, 2, 2, 2});
  return h;
}

// Conic: a plump, broad and rather short palm, fingers broad at the root narrowing to rounded tips, close
// together, a small thumb.
Hand conicHand() {
  Hand h;
  h.palm = {.centreX = 56, .wristBottom = 160, .wristWidth = 48, .bottom = 132, .bottomWidth = 66, .top = 80,
            .topWidth = 64, .arch = 4, .leftSwell = 5, .rightSwell = 6, .corner = 10};
  h.thumb = {.joints = 1, .root = {35, 108}, .angle = -36, .length = 40, .rootWidth = 16, .tipWidth = 9.5,
             .tipShape = 2, .nailLength = 9, .nailShape = 2.2, .nailGap = 2.5, .creaseStrokes = 1,
             .creaseWeight = 0.5};
  h.webTop = 12;
  setFingers(h, {.rootWidth = 18, .tipWidth = 9.5, .tipShape = 2, .tipHeight = 5.5, .nailLength = 12,
                 .nailWidth = 6.8, .nailShape = 2.2, .nailGap = 2.2, .creaseStrokes = 1, .creaseWeight = 0.5},
             82, 4, {33.5, 49, 64, 78.5}, {50, 56, 52, 43}, {-4, -1, 2, 5});
  return h;
}

// Spatulate: very broad where the hand meets the wrist, an uneven heavy palm, long big fingers whose ends widen
// and flatten like spatulas, with broad nails.
Hand spatulateHand() {
  Hand h;
  h.palm = {.centreX = 56, .wristBottom = 159, .wristWidth = 58, .bottom = 130, .bottomWidth = 76, .top = 66,
            .topWidth = 62, .arch = 2, .leftSwell = 1, .rightSwell = 3, .corner = 5};
  h.thumb = {.joints = 1, .root = {34, 104}, .angle = -40, .length = 47, .rootWidth = 19, .tipWidth = 17,
             .flare = 2.5, .tipShape = 3.2, .tipHeight = 5, .nailLength = 9, .nailWidth = 13, .nailShape = 3.5,
             .nailGap = 2.5};
  h.webTop = 12;
  setFingers(h, {.rootWidth = 16.5, .tipWidth = 12, .knuckles = 0.6, .flare = 3.2, .tipShape = 3.2,
                 .tipHeight = 4, .nailLength = 8.5, .nailWidth = 14, .nailShape = 3.5, .nailGap = 2},
             68, 5, {31.5, 47.5, 64, 80}, {52, 58, 54, 44}, {-12, -4, 4, 13});
  return h;
}

// Primitive: short and thick, a heavy palm, stubby blunt fingers somewhat crooked, short nails, coarse creases.
Hand primitiveHand() {
  Hand h;
  h.palm = {.centreX = 55, .wristBottom = 157, .wristWidth = 56, .bottom = 128, .bottomWidth = 70, .top = 82,
            .topWidth = 68, .arch = 1, .leftSwell = 3, .rightSwell = 3, .corner = 7};
  h.veins = 170;
  h.thumb = {.joints = 1, .root = {31, 110}, .angle = -44, .length = 37, .rootWidth = 22, .tipWidth = 18,
             .knuckles = 0.4, .tipShape = 2.4, .curl = -4, .nailLength = 7, .nailWidth = 11, .nailShape = 3,
             .nailGap = 2.5, .creaseWeight = 1};
  h.webTop = 10;
  setFingers(h, {.rootWidth = 18, .tipWidth = 16, .knuckles = 1.2, .tipShape = 2.4, .nailLength = 6.5,
                 .nailWidth = 10, .nailShape = 3, .nailGap = 2, .creaseStrokes = 3, .creaseWeight = 0.9},
             81, 5, {30, 47, 64, 80.5}, {34, 38, 35, 29}, {-9, -2, 5, 12}, {6, 3, -4, -8});
  return h;
}

// clang-format on

QImage drawHandShapes(QSize size) {
  QImage image = blankImage(size, palette::kPanelYellow);
  QPainter painter(&image);
  prepare(painter);
  scaleToCanvas(painter, size, kDrawingSize);
  const double pen = 1;

  painter.fillRect(QRectF(0, 0, kDrawingSize.width(), kRuleTop), Qt::white);

  // The middles of the hotspots, in pixels: each hand is drawn in the place of its own.
  const double hotspotCentre[] = {57, 173, 290.5, 407, 523, 643};
  const Hand hands[] = {squareHand(), knottyHand(), pointedHand(), conicHand(), spatulateHand(), primitiveHand()};
  for (int i = 0; i < 6; ++i) drawHand(painter, hands[i], hotspotCentre[i], pen);

  painter.setRenderHint(QPainter::Antialiasing, false);
  for (double x : kDividers) painter.fillRect(QRectF(x - 1, 0, 2, kRuleTop), palette::kDesignRed);
  painter.fillRect(QRectF(0, kRuleTop, kDrawingSize.width(), kRuleHeight), palette::kDesignRed);
  return image;
}

}  // namespace

PictureSheet handShapePictures() { return {{QStringLiteral("手形分析窗"), kDrawingSize, drawHandShapes}}; }

}  // namespace tk::pictures
