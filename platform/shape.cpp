/*
 * Draws a panel's rectangles, rounded rectangles and lines with the painter that the panel's paint
 * event hands to each figure. A figure is a child object of its panel, which both owns it and
 * fixes its place in the painting order. Positions stay in twips and are turned into pixels at
 * each paint. Setters only store the new value and ask the panel for a repaint, so nothing is
 * drawn outside a paint event.
 */
#include "platform/shape.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>

#include "platform/picture_panel.h"
#include "platform/twips.h"

namespace tk {
namespace {

// A rectangle's outline of the given thickness, lying inside the rectangle; crisp, pixel for pixel.
void fillOutline(QPainter& painter, const QRect& r, int thickness, const QColor& color) {
  if (r.width() <= 0 || r.height() <= 0 || thickness <= 0) return;
  // The strips would meet or overlap, so the whole rectangle is filled: at thickness 3, anything
  // up to 6 pixels wide or high.
  if (2 * thickness >= r.width() || 2 * thickness >= r.height()) {
    painter.fillRect(r, color);
    return;
  }
  painter.fillRect(QRect(r.left(), r.top(), r.width(), thickness), color);
  // QRect's bottom() and right() are the last pixel inside, hence the + 1: rows 0 to 9 at
  // thickness 3 give a strip from row 7.
  painter.fillRect(QRect(r.left(), r.bottom() - thickness + 1, r.width(), thickness), color);
  painter.fillRect(QRect(r.left(), r.top() + thickness, thickness, r.height() - 2 * thickness), color);
  painter.fillRect(QRect(r.right() - thickness + 1, r.top() + thickness, thickness, r.height() - 2 * thickness), color);
}

}  // namespace

Figure::Figure(PicturePanel* container, const QString& name, int index) : QObject(container) {
  setControlName(this, name, index);
  // update() only schedules a paint, so the pure virtual paint() is not reached while the object
  // is still being built.
  changed();
}

void Figure::changed() {
  if (auto* container = qobject_cast<QWidget*>(parent())) container->update();
}

Shape::Shape(PicturePanel* container, const QString& name, int index, const Place& place, const Look& look)
    : Figure(container, name, index), place_(place), look_(look) {}

// The getters round; painting uses the stored fractions.
int Shape::Left() const { return qRound(place_.left); }
int Shape::Top() const { return qRound(place_.top); }
int Shape::Width() const { return qRound(place_.width); }
int Shape::Height() const { return qRound(place_.height); }

void Shape::setLeft(int twips) {
  place_.left = twips;
  changed();
}
void Shape::setTop(int twips) {
  place_.top = twips;
  changed();
}
void Shape::setWidth(int twips) {
  place_.width = twips;
  changed();
}
void Shape::setHeight(int twips) {
  place_.height = twips;
  changed();
}
void Shape::setFillColor(const QColor& color) {
  look_.fillColor = color;
  changed();
}
void Shape::setBorderColor(const QColor& color) {
  look_.borderColor = color;
  changed();
}
void Shape::setBorderWidth(int pixels) {
  look_.borderWidth = pixels;
  changed();
}

void Shape::paint(QPainter& painter) const {
  const QRect r = pxRect(place_.left, place_.top, place_.width, place_.height);
  if (r.width() <= 0 || r.height() <= 0) return;
  const int thickness = std::max(1, look_.borderWidth);
  // Integer halving leaves an odd pixel inside: thickness 3 puts 1 pixel outside the edge and 2
  // inside, thickness 1 none outside.
  const int outward = thickness / 2;
  const QRect outer = r.adjusted(-outward, -outward, outward, outward);
  if (look_.kind == Kind::Rectangle) {
    if (look_.fillColor.isValid()) painter.fillRect(r, look_.fillColor);
    fillOutline(painter, outer, thickness, look_.borderColor);
    return;
  }
  // A rounded rectangle: corners of a sixth of the shorter side, as the design's rounded shapes look.
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  const double radius = std::min(r.width(), r.height()) / 6.0;
  QPainterPath path;
  // The pen straddles its path, so the path runs half a thickness inside the outer edge.
  path.addRoundedRect(QRectF(outer).adjusted(thickness / 2.0, thickness / 2.0, -thickness / 2.0, -thickness / 2.0),
                      radius, radius);
  painter.setPen(QPen(look_.borderColor, thickness));
  painter.setBrush(look_.fillColor.isValid() ? QBrush(look_.fillColor) : QBrush(Qt::NoBrush));
  painter.drawPath(path);
  painter.restore();
}

Line::Line(PicturePanel* container, const QString& name, int index, double x1, double y1, double x2, double y2,
           int borderWidth, const QColor& color)
    : Figure(container, name, index), x1_(x1), y1_(y1), x2_(x2), y2_(y2), width_(borderWidth), color_(color) {}

void Line::paint(QPainter& painter) const {
  QPen pen(color_, std::max(1, width_));
  // The square cap carries the line half its width beyond both end points.
  pen.setCapStyle(Qt::SquareCap);
  painter.setPen(pen);
  painter.drawLine(pxPoint(x1_, y1_), pxPoint(x2_, y2_));
}

}  // namespace tk
