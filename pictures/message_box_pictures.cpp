// The pictures of the program's message boxes: the critical icon. Qt's own is a bitmap of 32 pixels, which a
// screen of a higher density shows as coarse blocks beside the sharp text; drawn here, it is as sharp as the text
// at every ratio, in the same colours and shape.

#include "pictures/painting.h"
#include "pictures/sheet.h"

namespace tk::pictures {

using namespace detail;

namespace {

QImage drawCriticalIcon(QSize size) {
  QImage image = blankImage(size);
  QPainter painter(&image);
  prepare(painter);
  painter.setPen(Qt::NoPen);
  // A grey shadow to the lower right, the red disc, and a white cross on it.
  painter.setBrush(QColor(153, 153, 153));
  painter.drawEllipse(QPointF(16.5, 16.5), 15, 15);
  painter.setBrush(QColor(255, 0, 0));
  painter.drawEllipse(QPointF(15, 15), 15, 15);
  drawCross(painter, QRectF(QPointF(8.7, 8.7), QPointF(21.3, 21.3)), QPen(Qt::white, 4.2, Qt::SolidLine, Qt::FlatCap));
  return image;
}

}  // namespace

PictureSheet messageBoxPictures() {
  return {
      {QStringLiteral("message box critical icon"), {32, 32}, drawCriticalIcon},
  };
}

}  // namespace tk::pictures
