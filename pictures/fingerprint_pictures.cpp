// The pictures of the fingerprint tab: the eleven pattern cards, the two hands with their legends and their twenty
// fingertips (a whorl and a loop for each finger), the ring behind the chosen mode, the two heading words and the
// table of the reading.
//
// Ridges are drawn as strokes clipped to the pad they lie on. A pattern is built in the pad's own frame: the origin
// at the pad's centre, y along the finger towards its base, x across it; the frame is then turned with the finger.

#include <QPainterPath>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "pictures/painting.h"
#include "pictures/sheet.h"

namespace tk::pictures {

using namespace detail;

namespace {

constexpr double kPi = std::numbers::pi;
const QColor kRidge = palette::kDesignRed;
const QColor kOutline{40, 28, 20};
const QColor kSkin{252, 232, 212};
const QColor kCrease{176, 128, 100};
const QColor kCardGround{255, 255, 255};

// ---------------------------------------------------------------------------------------------------------------
// Ridge shapes, in a frame of their own (origin at the shape's centre, y downwards).

// Rings around the centre, the innermost of half-widths (step, step·aspect), each one step wider than the last.
QPainterPath rings(double step, double aspect, double reach) {
  QPainterPath path;
  for (double r = step; r <= reach; r += step) path.addEllipse(QPointF(0, 0), r, r * aspect);
  return path;
}

// A spiral that winds outwards from near the centre, one ridge spacing further at each turn, until it passes reach
// across; it starts at the angle given.
QPainterPath spiral(double spacing, double aspect, double reach, double start = 0) {
  QPainterPath path;
  for (double t = 0; spacing * t / (2 * kPi) <= reach + spacing; t += 0.08) {
    const double r = spacing * (t / (2 * kPi) + 0.25);
    const QPointF p(r * std::cos(t + start), r * aspect * std::sin(t + start));
    if (t == 0) {
      path.moveTo(p);
    } else {
      path.lineTo(p);
    }
  }
  return path;
}

// Two loops hooked into each other: two arms that wind outwards together, the second the first turned half round,
// from the ends of a stroke through the centre, so that the centre reads as an S.
QPainterPath interlockedLoops(double spacing, double aspect, double reach) {
  const double pitch = 2 * spacing;
  const double start = spacing * 1.3;
  QPainterPath path;
  for (int arm = 0; arm < 2; ++arm) {
    const double turn = arm * kPi;
    path.moveTo(0, 0);
    for (double t = 0; start + pitch * t / (2 * kPi) <= reach + pitch; t += 0.08) {
      const double r = start + pitch * t / (2 * kPi);
      path.lineTo(r * std::cos(t + turn), r * aspect * std::sin(t + turn));
    }
  }
  return path;
}

// A loop: hairpins one inside the other, their heads round the centre at the top and their arms running down for
// the given length, with a short rod in the innermost. The head is an ellipse of the aspect given (height / width).
QPainterPath hairpins(double first, double step, int count, double length, double aspect = 1.0) {
  QPainterPath path;
  path.moveTo(0, -first * 0.2);
  path.lineTo(0, length);
  for (int k = 0; k < count; ++k) {
    const double r = first + k * step;
    path.moveTo(-r, length);
    path.lineTo(-r, 0);
    path.arcTo(QRectF(-r, -r * aspect, 2 * r, 2 * r * aspect), 180, -180);
    path.lineTo(r, length);
  }
  return path;
}

// The region a loop's outermost hairpin encloses, a spacing beyond it.
QPainterPath hairpinRegion(double outer, double length, double aspect = 1.0) {
  QPainterPath path;
  path.moveTo(-outer, length);
  path.lineTo(-outer, 0);
  path.arcTo(QRectF(-outer, -outer * aspect, 2 * outer, 2 * outer * aspect), 180, -180);
  path.lineTo(outer, length);
  path.closeSubpath();
  return path;
}

// Ridges running across from left to right, one every spacing from top to bottom, each raised in the middle by
// rise(x, k) (k counts the ridges from the top).
template <typename Rise>
QPainterPath crossRidges(double left, double right, double top, double bottom, double spacing, Rise rise) {
  QPainterPath path;
  int k = 0;
  for (double y = top; y <= bottom; y += spacing, ++k) {
    for (double x = left; x <= right + 0.01; x += 0.5) {
      const QPointF p(x, y - rise(x, k));
      if (x == left) {
        path.moveTo(p);
      } else {
        path.lineTo(p);
      }
    }
  }
  return path;
}

// The path turned by degrees clockwise about its origin, which is then moved to the point given.
QPainterPath moved(const QPainterPath& path, QPointF to, double degrees = 0) {
  QTransform t;
  t.translate(to.x(), to.y());
  t.rotate(degrees);
  return t.map(path);
}

void strokeRidges(QPainter& painter, const QPainterPath& ridges, const QPainterPath& clip, double width) {
  painter.save();
  painter.setClipPath(clip, Qt::IntersectClip);
  QPen pen(kRidge, width);
  pen.setCapStyle(Qt::RoundCap);
  // Round joins leave dark specks where a curve of many short segments turns back.
  pen.setJoinStyle(Qt::MiterJoin);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  painter.drawPath(ridges);
  painter.restore();
}

// ---------------------------------------------------------------------------------------------------------------
// Fingertips: a whorl or a loop on the pad of a finger, in the pad's frame. The pad is an ellipse of half-widths
// across × along.

struct Pad {
  QPointF centre;  // in the picture
  double across;
  double along;
  double degrees;  // the finger's lean from upright, clockwise
};

QPainterPath padOutline(const Pad& pad) {
  QPainterPath path;
  path.addEllipse(QPointF(0, 0), pad.across, pad.along);
  return moved(path, pad.centre, pad.degrees);
}

constexpr double kTipSpacing = 3.3;
constexpr double kTipRidge = 1.15;

// Half of the plane: the side of the line through the point, in the direction given, that holds the top.
QPainterPath upperSide(QPointF through, QPointF direction) {
  QPointF normal(direction.y(), -direction.x());
  if (normal.y() > 0) normal = -normal;
  QPolygonF side;
  side << through - direction * 400 << through + direction * 400 << through + direction * 400 + normal * 400
       << through - direction * 400 + normal * 400;
  QPainterPath path;
  path.addPolygon(side);
  path.closeSubpath();
  return path;
}

// A loop on a pad: hairpins round a head, their arms running out of the pad, turned by degrees clockwise from
// pointing down. Beside the loop, the ridges above its axis follow the top of the pad (above) and those below it
// run across the base (below).
struct Loop {
  QPointF head;
  double degrees;
  int count;
  double first;
  double spacing;
  double aspect;
};

void drawLoop(QPainter& painter, const QPainterPath& pad, const Loop& loop, const QPainterPath& above,
              const QPainterPath& below, double width) {
  constexpr double kArms = 120;
  const QPainterPath pins =
      moved(hairpins(loop.first, loop.spacing, loop.count, kArms, loop.aspect), loop.head, loop.degrees);
  const double outer = loop.first + loop.spacing * (loop.count - 0.5);
  const QPainterPath region = moved(hairpinRegion(outer, kArms, loop.aspect), loop.head, loop.degrees);
  const double a = loop.degrees * kPi / 180;
  const QPainterPath top = upperSide(loop.head, QPointF(-std::sin(a), std::cos(a)));
  const QPainterPath outside = pad.subtracted(region);
  strokeRidges(painter, pins, pad, width);
  strokeRidges(painter, above, outside.intersected(top), width);
  strokeRidges(painter, below, outside.subtracted(top), width);
}

// Ellipses about a centre, from the smallest scale of the half-widths given to the largest.
QPainterPath scaledEllipses(QPointF centre, double rx, double ry, double from, double to, double step) {
  QPainterPath path;
  for (double s = from; s <= to + 1e-9; s += step) path.addEllipse(centre, rx * s, ry * s);
  return path;
}

QPainterPath ellipse(QPointF centre, double rx, double ry) {
  QPainterPath path;
  path.addEllipse(centre, rx, ry);
  return path;
}

// The pad's frame on the painter: origin at the pad's centre, turned with the finger.
void enterPad(QPainter& painter, const Pad& pad) {
  painter.translate(pad.centre);
  painter.rotate(pad.degrees);
}

void drawWhorlTip(QPainter& painter, const Pad& pad) {
  painter.save();
  enterPad(painter, pad);
  const QPainterPath ridges = spiral(kTipSpacing, pad.along / pad.across, pad.across * 1.1, kPi * 0.3);
  strokeRidges(painter, ridges, ellipse({0, 0}, pad.across, pad.along), kTipRidge);
  painter.restore();
}

// A loop whose arms run out towards the base on the side given, its head a little towards the tip and the other
// side.
void drawLoopTip(QPainter& painter, const Pad& pad, bool opensLeft) {
  painter.save();
  enterPad(painter, pad);
  const double side = opensLeft ? -1 : 1;
  const Loop loop{QPointF(-side * 0.18 * pad.across, -0.12 * pad.along),
                  -side * 38,
                  std::max(2, static_cast<int>(pad.across * 0.62 / kTipSpacing)),
                  kTipSpacing * 0.8,
                  kTipSpacing,
                  1.2};
  const QPainterPath shape = ellipse({0, 0}, pad.across, pad.along);
  const QPainterPath above =
      scaledEllipses(QPointF(0, pad.along * 0.25), pad.across, pad.along * 0.95, 0.3, 1.4, kTipSpacing / pad.across);
  const QPainterPath below = crossRidges(-pad.across, pad.across, -pad.along, pad.along, kTipSpacing,
                                         [&](double x, int) { return -side * x * 0.3 + 0.1 * pad.along; });
  drawLoop(painter, shape, loop, above, below, kTipRidge);
  painter.restore();
}

// ---------------------------------------------------------------------------------------------------------------
// The hands. Each finger is given by the rectangle of its fingertip image on the hand panel (the design's places,
// in pixels) and its lean; its pad fills the rectangle's middle, and the finger runs from just beyond the pad's tip
// end back into the palm.

struct Finger {
  QRectF tip;      // the fingertip image's rectangle on the hand
  double degrees;  // lean from upright, clockwise; the thumbs lean far over
  double length;   // from the pad's centre back to where it joins the palm
};

struct Hand {
  Finger fingers[5];  // thumb, index, middle, ring, little
  bool thumbOnRight;  // the female hand, mirrored
};

// The pad of a finger: as large as its rectangle holds when turned with the finger, a little inside it.
Pad padOf(const Finger& finger) {
  const double a = finger.degrees * kPi / 180;
  const double c = std::abs(std::cos(a));
  const double s = std::abs(std::sin(a));
  const double w = finger.tip.width() / 2 - 2.5;
  const double h = finger.tip.height() / 2 - 2.5;
  // Largest pad of the proportion along = 1.45 × across whose turned bounds fit w × h.
  const double ratio = 1.45;
  const double byWidth = w / std::sqrt(c * c + ratio * ratio * s * s);
  const double byHeight = h / std::sqrt(s * s + ratio * ratio * c * c);
  const double across = std::min(byWidth, byHeight);
  return {finger.tip.center(), across, across * ratio, finger.degrees};
}

// clang-format off
const Hand kMaleHand = {{
    {{160, 160, 69, 51}, -58, 66},
    {{232, 32, 37, 57}, -5, 78},
    {{296, 0, 45, 73}, 0, 96},
    {{368, 24, 45, 65}, 5, 82},
    {{424, 96, 37, 57}, 15, 50},
}, false};
const Hand kFemaleHand = {{
    {{400, 160, 65, 57}, 58, 66},
    {{352, 32, 41, 61}, 5, 76},
    {{288, 0, 41, 73}, 0, 96},
    {{216, 24, 41, 65}, -5, 82},
    {{164, 96, 37, 57}, -15, 50},
}, true};
// clang-format on

const Hand& handOf(bool female) { return female ? kFemaleHand : kMaleHand; }

QPointF along(const Finger& finger, double distance) {
  // A point on the finger's axis, distance from the pad's centre towards the base.
  const double a = finger.degrees * kPi / 180;
  return finger.tip.center() + QPointF(-std::sin(a), std::cos(a)) * distance;
}

QPointF acrossOf(const Finger& finger) {
  const double a = finger.degrees * kPi / 180;
  return {std::cos(a), std::sin(a)};
}

double halfWidthOf(const Finger& finger) { return padOf(finger).across + 3.5; }

// A finger: a column from beyond its pad's tip end to past its root, rounded at both ends and widening towards
// the root (much more for the thumb).
QPainterPath fingerShape(const Finger& finger, bool thumb) {
  const Pad pad = padOf(finger);
  const double h1 = halfWidthOf(finger);
  const double h2 = h1 * (thumb ? 1.45 : 1.3);
  const QPointF c1(0, -pad.along - 3.5 + h1);
  const QPointF c2(0, finger.length + (thumb ? 0 : 24));
  const double d = c2.y() - c1.y();
  const double s = (h2 - h1) / d;
  const double c = std::sqrt(1 - s * s);
  const double alpha = std::asin(s) * 180 / kPi;
  QPainterPath path;
  path.moveTo(c1 + QPointF(-c, -s) * h1);
  path.arcTo(QRectF(c1.x() - h1, c1.y() - h1, 2 * h1, 2 * h1), 180 - alpha, 2 * alpha - 180);
  path.lineTo(c2 + QPointF(c, -s) * h2);
  path.arcTo(QRectF(c2.x() - h2, c2.y() - h2, 2 * h2, 2 * h2), alpha, -180 - 2 * alpha);
  path.closeSubpath();
  return moved(path, finger.tip.center(), finger.degrees);
}

// A smooth curve through the points, from the first to the last.
void smoothThrough(QPainterPath& path, const std::vector<QPointF>& points) {
  path.lineTo(points.front());
  for (size_t i = 1; i + 1 < points.size(); ++i) path.quadTo(points[i], (points[i] + points[i + 1]) / 2);
  path.lineTo(points.back());
}

QPainterPath handShape(const Hand& hand, double height) {
  // The palm: its top a curve through the roots of the four fingers, its sides running down past the bottom edge,
  // bulging a little on the little finger's side.
  const double side = hand.thumbOnRight ? -1 : 1;  // towards the little finger
  const Finger& index = hand.fingers[1];
  const Finger& little = hand.fingers[4];
  const QPointF thumbCorner = along(index, index.length) - acrossOf(index) * side * (halfWidthOf(index) * 1.3);
  const QPointF littleCorner = along(little, little.length) + acrossOf(little) * side * (halfWidthOf(little) * 1.3);
  std::vector<QPointF> top{thumbCorner};
  for (int i = 1; i <= 4; ++i) top.push_back(along(hand.fingers[i], hand.fingers[i].length));
  top.push_back(littleCorner);
  QPainterPath palm;
  palm.moveTo(thumbCorner.x() - side * 2, height + 10);
  smoothThrough(palm, top);
  palm.cubicTo(littleCorner + QPointF(side * 6, 24), QPointF(littleCorner.x() + side * 9, height - 24),
               QPointF(littleCorner.x() + side * 6, height + 10));
  palm.closeSubpath();

  QPainterPath shape = palm;
  for (int i = 0; i < 5; ++i) shape = shape.united(fingerShape(hand.fingers[i], i == 0));
  return shape.simplified();
}

void drawCrease(QPainter& painter, const Finger& finger, double distance, double halfWidth) {
  const double a = finger.degrees * kPi / 180;
  const QPointF across(std::cos(a), std::sin(a));
  const QPointF down(-std::sin(a), std::cos(a));
  const QPointF mid = along(finger, distance);
  QPainterPath crease;
  crease.moveTo(mid - across * halfWidth);
  crease.quadTo(mid + down * 2.0, mid + across * halfWidth);
  painter.drawPath(crease);
}

void drawHandLines(QPainter& painter, const Hand& hand, double height) {
  painter.save();
  painter.setPen(QPen(kCrease, 1.1, Qt::SolidLine, Qt::RoundCap));
  painter.setBrush(Qt::NoBrush);
  for (int i = 0; i < 5; ++i) {
    const Finger& finger = hand.fingers[i];
    const Pad pad = padOf(finger);
    drawCrease(painter, finger, pad.along + 4, pad.across * 0.8);
    if (i > 0) drawCrease(painter, finger, pad.along + 4 + (finger.length - pad.along) * 0.45, pad.across * 0.8);
  }
  // The lines of the palm, laid out across it from the index finger's side to the little finger's.
  const double side = hand.thumbOnRight ? -1 : 1;
  const double x0 = along(hand.fingers[1], hand.fingers[1].length).x();
  const double span = std::abs(along(hand.fingers[4], hand.fingers[4].length).x() - x0);
  const double y0 = along(hand.fingers[1], hand.fingers[1].length).y();
  const auto at = [&](double fx, double dy) { return QPointF(x0 + side * span * fx, y0 + dy); };
  QPainterPath heart;
  heart.moveTo(at(1.12, 44));
  heart.cubicTo(at(0.8, 30), at(0.5, 26), at(0.22, 14));
  QPainterPath head;
  head.moveTo(at(-0.08, 30));
  head.cubicTo(at(0.2, 38), at(0.5, 50), at(0.88, 70));
  QPainterPath life;
  life.moveTo(at(-0.06, 32));
  life.cubicTo(at(0.12, 52), at(0.16, 74), at(0.1, height - y0 + 4));
  painter.drawPath(heart);
  painter.drawPath(head);
  painter.drawPath(life);
  painter.restore();
}

// The legend at the top left: a whorl over "此紋爲" "渦紋" and a loop over "其他爲" "流線紋", each pair written in
// columns that read from the right, in the full Kai face, which has their 爲 in the design of its neighbours.
void drawLegend(QPainter& painter, bool female) {
  const QFont font = fullKaiFont(pixelPoints(18));
  constexpr double kPitch = 20;
  struct Group {
    double left;
    bool whorl;
    const char16_t* right;
    const char16_t* left2;
  } groups[] = {{10, true, u"此紋爲", u"渦紋"}, {80, false, u"其他爲", u"流線紋"}};
  for (const Group& g : groups) {
    const Pad pad{QPointF(g.left + 25, 33), 17, 24, 0};
    painter.save();
    painter.setPen(QPen(kCrease, 1.0));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(padOutline(pad));
    painter.restore();
    if (g.whorl) {
      drawWhorlTip(painter, pad);
    } else {
      drawLoopTip(painter, pad, female);
    }
    const struct {
      double x;
      QString text;
    } columns[] = {{g.left + 28, QString::fromUtf16(g.right)}, {g.left + 2, QString::fromUtf16(g.left2)}};
    for (const auto& column : columns) {
      for (int i = 0; i < column.text.size(); ++i) {
        drawCentredText(painter, QRectF(column.x, 64 + i * kPitch, 20, kPitch), column.text.mid(i, 1), font,
                        palette::kText);
      }
    }
  }
}

// A hand on the hand panel's ground (transparent: the panel's window colour shows through).
QImage drawHand(QSize size, bool female) {
  QImage image = blankImage(size);
  QPainter painter(&image);
  prepare(painter);
  const Hand& hand = handOf(female);
  const QPainterPath shape = handShape(hand, size.height());
  painter.setPen(QPen(kOutline, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(kSkin);
  painter.drawPath(shape);
  drawHandLines(painter, hand, size.height());
  drawLegend(painter, female);
  return image;
}

// A fingertip image: the finger's whorl or loop at the place its pad takes on the hand, on a transparent ground.
QImage drawFingertip(QSize size, bool female, int finger, bool whorl) {
  QImage image = blankImage(size);
  QPainter painter(&image);
  prepare(painter);
  const Finger& f = handOf(female).fingers[finger - 1];
  Pad pad = padOf(f);
  pad.centre -= f.tip.topLeft();
  if (whorl) {
    drawWhorlTip(painter, pad);
  } else {
    drawLoopTip(painter, pad, female);
  }
  return image;
}

// ---------------------------------------------------------------------------------------------------------------
// The pattern cards, 58 × 79: a fingertip seen from its pad, outlined in black, its crease near the bottom, the
// ridges of one pattern in red on the pad.

constexpr double kCardSpacing = 3.4;
constexpr double kCardRidge = 1.3;
const QPointF kCardCentre(29, 37);

QPainterPath cardFingertip() {
  QPainterPath path;
  path.moveTo(6, 80);
  path.lineTo(6, 30);
  path.arcTo(QRectF(6, 4, 46, 52), 180, -180);
  path.lineTo(52, 80);
  return path;
}

// The pad: the fingertip above its crease, a little inside the outline.
QPainterPath cardPad() {
  QPainterPath path;
  path.moveTo(7.5, 66);
  path.lineTo(7.5, 30);
  path.arcTo(QRectF(7.5, 5.5, 43, 49), 180, -180);
  path.lineTo(50.5, 66);
  path.quadTo(29, 70, 7.5, 66);
  return path;
}

QPainterPath cardCrease() {
  QPainterPath path;
  path.moveTo(6, 68);
  path.quadTo(29, 72.5, 52, 68);
  return path;
}

// Arches that follow the fingertip's dome, for the ridges around a pattern's core.
QPainterPath domeArches(double fromScale, double toScale, double step) {
  QPainterPath path;
  for (double s = fromScale; s <= toScale; s += step) {
    path.addEllipse(QPointF(29, 44), 23 * s, 40 * s);
  }
  return path;
}

// How far from the middle the crest of the k-th gently arching ridge lies: were all crests in one column, the
// flat tops of the strokes would shade it unlike the rest.
double crestOffset(int k) { return 1.2 * std::sin(1.7 * k); }

// The flat ridges across the bottom of the pad, beneath a pattern.
QPainterPath baseRidges(double top, double rise) {
  return crossRidges(4, 54, top, 70, kCardSpacing,
                     [rise](double x, int k) { return rise * (1 - std::pow((x - 29 - crestOffset(k)) / 25, 2)); });
}

void strokeCardRidges(QPainter& painter, const QPainterPath& ridges, const QPainterPath& clip) {
  strokeRidges(painter, ridges, clip, kCardRidge);
}

// A steep, tented arch: ridges leaning on an upright spine and rising to a peak above it.
QPainterPath tentedArch() {
  constexpr double kApex = 40;
  constexpr double kSlope = 1.1;
  QPainterPath ridges;
  for (int k = -10; k <= 9; ++k) {
    // Above the spine's top each ridge rounds its peak more; below it, each leans on the spine in a V.
    const double r = k < 0 ? -k * kCardSpacing : 0;
    const double c = k < 0 ? kApex - r * (1 + kSlope) : kApex + k * kCardSpacing * 1.3;
    for (double x = 2; x <= 56.01; x += 0.5) {
      const QPointF p(x, c + kSlope * std::sqrt((x - 29) * (x - 29) + r * r));
      if (x == 2) {
        ridges.moveTo(p);
      } else {
        ridges.lineTo(p);
      }
    }
  }
  ridges.moveTo(29, 70);
  ridges.lineTo(29, kApex);
  return ridges;
}

// A small whorl high on the right among other ridges.
void drawHighWhorl(QPainter& painter, const QPainterPath& pad) {
  const QPointF core(38, 23);
  const QPainterPath hole = ellipse(core, 9.5, 10.5);
  strokeCardRidges(painter, moved(spiral(3.0, 1.1, 9), core), hole);
  strokeCardRidges(painter, moved(rings(3.2, 1.08, 16), core).subtracted(QPainterPath()), pad.subtracted(hole));
  const QPainterPath clear = ellipse(core, 16.5, 17.5);
  strokeCardRidges(
      painter,
      crossRidges(4, 54, 6, 72, kCardSpacing,
                  [](double x, int k) { return (3 + 0.6 * k) * (1 - std::pow((x - 24 - crestOffset(k)) / 30, 2)); }),
      pad.subtracted(clear));
}

// A large oval whorl above arching ridges.
void drawOvalWhorl(QPainter& painter, const QPainterPath& pad) {
  const QPointF core(29, 29);
  const QPainterPath oval = ellipse(core, 19.5, 16);
  strokeCardRidges(painter, moved(rings(kCardSpacing, 0.8, 20), core), oval);
  const QPainterPath rest = pad.subtracted(ellipse(core, 21, 17.5));
  const QPainterPath top = upperSide(QPointF(29, 33), QPointF(1, 0));
  strokeCardRidges(painter, domeArches(0.8, 1.3, 0.085), rest.intersected(top));
  strokeCardRidges(painter, baseRidges(36, 9), rest.subtracted(top));
}

// Wide hairpins round the heads of both loops of a joined double loop, their arms running down the sides.
QPainterPath joiningHairpins() {
  QPainterPath outer;
  for (int k = 0; k < 6; ++k) {
    const double r = 21.5 + k * kCardSpacing;
    outer.moveTo(29 - r, 80);
    outer.lineTo(29 - r, 34);
    outer.arcTo(QRectF(29 - r, 34 - (r - 11), 2 * r, 2 * (r - 11)), 180, -180);
    outer.lineTo(29 + r, 80);
  }
  return outer;
}

// Two loops side by side; joined, at the top by the ridges around both.
void drawDoubleLoop(QPainter& painter, const QPainterPath& pad, bool joined) {
  const double slant = joined ? 0 : 16;
  const QPointF left(18.5, joined ? 34 : 33), right(39.5, joined ? 34 : 37);
  const QPainterPath leftRegion = moved(hairpinRegion(2.4 + kCardSpacing * 2.5, 40), left, joined ? 0 : slant);
  const QPainterPath rightRegion = moved(hairpinRegion(2.4 + kCardSpacing * 2.5, 40), right, joined ? 0 : -slant);
  strokeCardRidges(painter, moved(hairpins(2.4, kCardSpacing, 3, 40), left, joined ? 0 : slant),
                   pad.intersected(leftRegion));
  strokeCardRidges(painter, moved(hairpins(2.4, kCardSpacing, 3, 40), right, joined ? 0 : -slant),
                   pad.intersected(rightRegion));
  const QPainterPath both = leftRegion.united(rightRegion);
  if (joined) {
    strokeCardRidges(painter, joiningHairpins(), pad.subtracted(both));
    QPainterPath divide;
    divide.moveTo(29, 70);
    divide.lineTo(29, 36);
    strokeCardRidges(painter, divide, pad.subtracted(both));
  } else {
    // Each loop has its own ridges about it; between them a ridge climbs from the base and parts them.
    strokeCardRidges(painter, domeArches(0.72, 1.3, 0.085), pad.subtracted(both));
    strokeCardRidges(painter, baseRidges(52, 3), pad.subtracted(both).subtracted(domeArches(0.72, 0.72, 1)));
  }
}

void drawPatternRidges(QPainter& painter, int pattern) {
  const QPainterPath pad = cardPad();
  switch (pattern) {
    case 0:  // concentric rings
      strokeCardRidges(painter, moved(rings(kCardSpacing, 1.25, 40), kCardCentre), pad);
      break;
    case 1:  // a spiral
      strokeCardRidges(painter, moved(spiral(kCardSpacing, 1.25, 40), kCardCentre), pad);
      break;
    case 2:
    case 3: {  // a loop entering and leaving on the left (3: the same, mirrored: on the right)
      const double side = pattern == 3 ? -1 : 1;
      const Loop loop{QPointF(29 + side * 6, 31), side * 70, 5, 2.4, kCardSpacing, 1.1};
      drawLoop(painter, pad, loop, domeArches(0.3, 1.3, 0.085), baseRidges(20, 2), kCardRidge);
      break;
    }
    case 4:
      strokeCardRidges(painter, tentedArch(), pad);
      break;
    case 5:  // a flat arch
      strokeCardRidges(painter,
                       crossRidges(4, 54, 8, 72, kCardSpacing,
                                   [](double x, int k) {
                                     return (4 + 0.35 * k) * (1 - std::pow((x - 29 - crestOffset(k)) / 27, 2));
                                   }),
                       pad);
      break;
    case 6:  // two loops interlocked in an S
      strokeCardRidges(painter, moved(interlockedLoops(kCardSpacing, 1.2, 40), kCardCentre, -25), pad);
      break;
    case 7:
      drawHighWhorl(painter, pad);
      break;
    case 8:
      drawOvalWhorl(painter, pad);
      break;
    case 9:
    case 10:  // 10: the two loops joined
      drawDoubleLoop(painter, pad, pattern == 10);
      break;
    default:
      break;
  }
}

QImage drawPattern(QSize size, int pattern) {
  QImage image = blankImage(size, kCardGround);
  QPainter painter(&image);
  prepare(painter);
  const QPainterPath tip = cardFingertip();
  painter.setPen(Qt::NoPen);
  painter.setBrush(kSkin);
  painter.drawPath(tip);
  drawPatternRidges(painter, pattern);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(kCrease, 1.0));
  painter.drawPath(cardCrease());
  painter.setPen(QPen(Qt::black, 1.3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.drawPath(tip);
  return image;
}

// ---------------------------------------------------------------------------------------------------------------
// The mode ring, the headings and the reading's table.

// A red ring drawn in one stroke by hand, on the panel yellow; it is stretched over its image's place.
QImage drawModeRing(QSize size) {
  return drawPenRing(size, {.radiusX = size.width() / 2.0 - 6,
                            .radiusY = size.height() / 2.0 - 5,
                            .start = kPi * 1.08,
                            .sweep = 2 * kPi * 1.12,
                            .wave3 = 0.7,
                            .phase3 = 1.3,
                            .wave5 = 0.35,
                            .phase5 = 0.4,
                            .setDownDrift = 1.0,
                            .liftDrift = 3.5,
                            .fullHalfWidth = 1.2});
}

QImage drawHeading(QSize size, const QString& words) {
  QImage image = blankImage(size);
  QPainter painter(&image);
  prepare(painter);
  drawCentredText(painter, QRectF(QPointF(0, 0), QSizeF(size)), words, designFont(標楷體, pixelPoints(18)),
                  palette::kText);
  return image;
}

// The table of the reading: a red frame and rules parting a heading column from the text column and six rows from
// one another, each row headed in black. The rules fall on exact pixels: the reading's labels stand in the rows.
QImage drawReadingTable(QSize size) {
  const int width = size.width();
  const int height = size.height();
  QImage image = blankImage(size, palette::kPanelYellow);
  QPainter painter(&image);
  prepare(painter);

  constexpr int kBorder = 3;
  constexpr int kDivider = 56;                       // the two columns of the rule between heading and text
  constexpr int kRules[] = {29, 80, 116, 152, 180};  // the first row of each two-pixel rule between rows
  const QString headings[] = {QStringLiteral("詩曰"), QStringLiteral("性格"), QStringLiteral("婚姻"),
                              QStringLiteral("運勢"), QStringLiteral("健康"), QStringLiteral("職業")};
  const QFont font = designFont(標楷體, pixelPoints(17));
  for (int row = 0; row < 6; ++row) {
    const int top = row == 0 ? kBorder : kRules[row - 1] + 2;
    const int bottom = row == 5 ? height - kBorder : kRules[row];
    drawCentredText(painter, QRectF(kBorder, top, kDivider - kBorder, bottom - top), headings[row], font,
                    palette::kText);
  }

  painter.setRenderHint(QPainter::Antialiasing, false);
  const QColor red = palette::kDesignRed;
  painter.fillRect(0, 0, width, kBorder, red);
  painter.fillRect(0, height - kBorder, width, kBorder, red);
  painter.fillRect(0, 0, kBorder, height, red);
  painter.fillRect(width - kBorder, 0, kBorder, height, red);
  painter.fillRect(kDivider, kBorder, 2, height - 2 * kBorder, red);
  for (const int rule : kRules) painter.fillRect(kBorder, rule, width - 2 * kBorder, 2, red);
  return image;
}

}  // namespace

PictureSheet fingerprintPictures() {
  PictureSheet sheet;
  for (int i = 0; i <= 10; ++i) {
    sheet.push_back({QStringLiteral("指紋選項(%1)").arg(i), {58, 79}, [i](QSize s) { return drawPattern(s, i); }});
  }
  sheet.push_back(
      {QStringLiteral("指紋分析窗.Image5"), {48, 23}, [](QSize s) { return drawHeading(s, QStringLiteral("渦紋")); }});
  sheet.push_back({QStringLiteral("指紋分析窗.Image6"), {72, 23}, [](QSize s) {
                     return drawHeading(s, QStringLiteral("流線紋"));
                   }});
  sheet.push_back({QStringLiteral("指紋選圖"), {132, 64}, drawModeRing});
  sheet.push_back({QStringLiteral("男性指紋"), {493, 234}, [](QSize s) { return drawHand(s, false); }});
  sheet.push_back({QStringLiteral("女性指紋"), {493, 234}, [](QSize s) { return drawHand(s, true); }});
  for (const bool female : {false, true}) {
    const Hand& hand = handOf(female);
    for (int finger = 1; finger <= 5; ++finger) {
      const QSize size = hand.fingers[finger - 1].tip.size().toSize();
      for (const bool whorl : {true, false}) {
        const QString name = (female ? QStringLiteral("女") : QStringLiteral("男")) +
                             (whorl ? QStringLiteral("圓圖(%1)") : QStringLiteral("流圖(%1)")).arg(finger);
        sheet.push_back(
            {name, size, [female, finger, whorl](QSize s) { return drawFingertip(s, female, finger, whorl); }});
      }
    }
  }
  sheet.push_back({QStringLiteral("指紋解說表"), {747, 211}, drawReadingTable});
  return sheet;
}

}  // namespace tk::pictures
