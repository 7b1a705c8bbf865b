#include "platform/picture_panel.h"

#include <QPainter>
#include <QPalette>
#include <algorithm>

#include "platform/twips.h"

namespace tk {
namespace {

// A rectangle's outline of the given thickness, lying inside the rectangle; crisp, pixel for pixel.
void fillOutline(QPainter& painter, const QRect& r, int thickness, const QColor& color) {
  if (r.width() <= 0 || r.height() <= 0 || thickness <= 0) return;
  if (2 * thickness >= r.width() || 2 * thickness >= r.height()) {
    painter.fillRect(r, color);
    return;
  }
  painter.fillRect(QRect(r.left(), r.top(), r.width(), thickness), color);
  painter.fillRect(QRect(r.left(), r.bottom() - thickness + 1, r.width(), thickness), color);
  painter.fillRect(QRect(r.left(), r.top() + thickness, thickness, r.height() - 2 * thickness), color);
  painter.fillRect(QRect(r.right() - thickness + 1, r.top() + thickness, thickness, r.height() - 2 * thickness), color);
}

}  // namespace

PicturePanel::PicturePanel(QWidget* parent, const QString& name, int index) : Control(parent, name, index) {}

void PicturePanel::setBackColor(const QColor& color) {
  backColor_ = color;
  QPalette p = palette();
  p.setColor(QPalette::Window, color);
  setPalette(p);
  setAutoFillBackground(true);
  update();
}

void PicturePanel::setFrameRings(const QList<QColor>& ringColors) {
  if (rings_ == ringColors) return;
  rings_ = ringColors;
  update();
}

void PicturePanel::addRectangleOutline(double left, double top, double width, double height, int borderWidth,
                                       const QColor& color) {
  outlines_.append({left, top, width, height, borderWidth, color});
  update();
}

void PicturePanel::addLine(double x1, double y1, double x2, double y2, int width, const QColor& color) {
  lines_.append({x1, y1, x2, y2, width, color});
  update();
}

void PicturePanel::paintEvent(QPaintEvent*) {
  if (rings_.isEmpty() && outlines_.isEmpty() && lines_.isEmpty()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing, false);

  // The rings follow the panel's present size, so a panel resized after the frame was drawn stays framed.
  const int w = width();
  const int h = height();
  for (int i = 0; i < rings_.size(); ++i) {
    const QRect ring(i, i, w - 2 * i, h - 2 * i);
    if (ring.width() <= 0 || ring.height() <= 0) break;
    fillOutline(painter, ring, 1, rings_[i]);
  }

  // A thick border is centred on the rectangle's edge, half of it outside, as the design's shapes are drawn: a
  // control placed flush against a shape then leaves its border whole.
  for (const Outline& o : outlines_) {
    const int thickness = std::max(1, o.borderWidth);
    const int outward = thickness / 2;
    const QRect r = pxRect(o.left, o.top, o.width, o.height).adjusted(-outward, -outward, outward, outward);
    fillOutline(painter, r, thickness, o.color);
  }

  for (const Line& l : lines_) {
    QPen pen(l.color, std::max(1, l.width));
    pen.setCapStyle(Qt::SquareCap);
    painter.setPen(pen);
    painter.drawLine(pxPoint(l.x1, l.y1), pxPoint(l.x2, l.y2));
  }
}

}  // namespace tk
