#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRectF>
#include <QString>

#include "pictures/fonts.h"
#include "pictures/palette.h"

// Small drawing helpers shared by the picture files. Not part of the catalogue's interface.
namespace tk::pictures::detail {

// The face of Latin letters and figures, which the CJK fonts draw poorly at small sizes.
inline const QString kLatinFace = QStringLiteral("DejaVu Sans");

// The full CNS Kai face "TW-Kai" at the size in points. The AR PL Kai face lacks a few characters of the pictures'
// words (爲 among them), which Qt's fallback then takes from this face, a lighter and smaller design among its
// neighbours: a picture whose words hold such a character draws all its words in this face, so that they read as
// one hand. It holds every character of the pictures' words, Latin figures and the per cent sign included.
QFont fullKaiFont(double points, FontWeight weight = FontWeight::Regular);

// An image of the given size in the design's pixels filled with the colour (transparent by default), ready for a
// QPainter. Drawn for a high-density screen (see DrawingRatio) it holds that many device pixels to each of them,
// and a painter on it still speaks in the design's pixels.
QImage blankImage(QSize size, const QColor& fill = Qt::transparent);

// The device pixel ratio of the pictures drawn while it lives: the catalogue draws a picture for a screen of
// another ratio by running the very drawing in such a scope, so the drawings, which all start from blankImage,
// need not know of ratios. Pictures are drawn on the GUI thread only; scopes nest.
class DrawingRatio {
 public:
  explicit DrawingRatio(qreal ratio);
  ~DrawingRatio();
  DrawingRatio(const DrawingRatio&) = delete;
  DrawingRatio& operator=(const DrawingRatio&) = delete;

  static qreal current() { return current_; }

 private:
  qreal outer_;
  static inline qreal current_ = 1;
};

// A painter on the image with antialiasing for shapes and text.
void prepare(QPainter& painter);

// Scales the painter so that a drawing laid out in pixels of its own, on a canvas of the given size, fills the
// picture's size (the drawings of the hand-shape and nail tabs, which stretch to their panels).
void scaleToCanvas(QPainter& painter, QSize pictureSize, QSize canvas);

// A frame of one pixel on the box's own edge pixels (QRect's left to right and top to bottom): its top and left
// edges in one colour, its bottom and right ones, which overlap them at two corners, in another. Filled rather than
// stroked: an aliased one-pixel pen falls half a pixel off the design's pixels when the painter scales for a
// high-density screen.
void drawPixelFrame(QPainter& painter, const QRect& box, const QColor& topLeft, const QColor& bottomRight);

// The cross of a close or error sign: the two diagonals of the box, in the pen.
void drawCross(QPainter& painter, const QRectF& box, const QPen& pen);

// Draws the text so that its ink is centred in the box, upright always and across unless told to hug the left or
// right edge; the baseline lands on a whole pixel so strokes stay crisp.
void drawCentredText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font, const QColor& colour,
                     Qt::Alignment across = Qt::AlignHCenter);

// A ring drawn by hand in one quick stroke of the pen, in the rings' red: it follows an ellipse, a little uneven,
// goes once round and on past where it set down, and is thin where the pen sets down and lifts. The red rings of
// the windows (around the chosen sex, a judgment button, a grid picker, a mode, a tab) are all drawn so, each with
// its own hand.
struct PenRing {
  QPointF shift;  // of the ellipse's centre from the picture's

  double radiusX = 0, radiusY = 0;  // the ellipse it follows
  double tilt = 0;                  // radians, clockwise
  double start = 0;                 // where the pen sets down, radians from three o'clock
  double sweep = 0;                 // how far it goes: a little more than one round
  int steps = 240;
  // Its unevenness: a wave of three and one of five (or seven) to the round, their amplitudes and phases.
  double wave3 = 0, phase3 = 0, wave5 = 0, phase5 = 0;
  int fifth = 5;
  // Off the ellipse where the pen sets down (over the first setDownPart of the stroke) and, growing, from
  // liftFrom on to its end.
  double setDownDrift = 0, setDownPart = 0.06, liftDrift = 0, liftFrom = 0.88;
  // How far the unevenness and the drift move the stroke across and up: x and y as parts of them.
  double acrossPart = 1, upPart = 0.6;
  // Half the pen's width at its thinnest and what it adds in the middle of the stroke, and over what parts of the
  // stroke it swells and thins.
  double thinHalfWidth = 0.45, fullHalfWidth = 1.25, swellPart = 0.12, thinPart = 0.12;
  // A ring around a button lets the button show through: the ellipse of these half axes inside the stroke is
  // cleared to transparent first (none when 0).
  double clearRadiusX = 0, clearRadiusY = 0;
};
// The picture of such a ring on the panel yellow.
QImage drawPenRing(QSize size, const PenRing& ring);

// Words on the panel yellow, centred, in the bold Kai face of the image buttons: the buttons of the name section
// and the menu show such pictures, black for their normal look and red for their hover look.
QImage drawWords(QSize size, const QString& words, const QColor& colour);

}  // namespace tk::pictures::detail
