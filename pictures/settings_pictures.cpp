// The pictures of the settings panel: the exit button's three looks, the open button and the web-page chooser.

#include <QLinearGradient>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>

#include "pictures/painting.h"
#include "pictures/sheet.h"

namespace tk::pictures {

using namespace detail;

namespace {

const QColor kFrameBrown(92, 56, 24);
const QColor kDarkGreen(0, 100, 30);

// The sign, the door frame below it and the 67-pixel picture share the centre line x = 33.5. On
// return the painter still holds the sign's green pen and brush, so the door drawings set their
// own before they go on.
void drawExitSign(QPainter& painter) {
  painter.setPen(QPen(kDarkGreen, 1));
  painter.setBrush(QColor(0, 150, 64));
  // A one-pixel pen centred on half coordinates covers whole pixels: the left edge at 15.5 fills
  // column 15 and nothing of its neighbours.
  painter.drawRoundedRect(QRectF(15.5, 2.5, 36, 13), 2, 2);
  drawCentredText(painter, QRectF(16, 3, 35, 12), QStringLiteral("EXIT"),
                  designFont(kLatinFace, pixelPoints(10), FontWeight::Bold), Qt::white);
}

void drawClosedDoor(QPainter& painter) {
  drawExitSign(painter);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kFrameBrown);
  // The frame is a solid block that the leaf then covers except for 2 pixels at the left, right
  // and top. Both end at y = 62, so no frame shows under the door, and the floor line at 62.5
  // fills the row just below.
  painter.drawRect(QRectF(19, 18, 29, 44));
  QLinearGradient wood(21, 0, 46, 0);
  wood.setColorAt(0, QColor(196, 132, 70));
  wood.setColorAt(1, QColor(160, 98, 44));
  painter.setBrush(wood);
  painter.drawRect(QRectF(21, 20, 25, 42));
  // Two sunk panels make it read as a door rather than a box.
  painter.setPen(QPen(QColor(120, 70, 30), 1));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(QRectF(24.5, 23.5, 18, 14));
  painter.drawRect(QRectF(24.5, 42.5, 18, 16));
  painter.setPen(QPen(QColor(110, 80, 0), 0.8));
  painter.setBrush(QColor(250, 210, 60));
  // The knob sits in the gap between the two panels, which runs from y = 37.5 to 42.5.
  painter.drawEllipse(QPointF(42.5, 40.5), 2, 2);
  painter.setPen(QPen(QColor(100, 100, 100), 1));
  painter.drawLine(QPointF(10, 62.5), QPointF(57, 62.5));
}

// Sign and frame stand at the same coordinates as in drawClosedDoor, so that only the leaf seems
// to move when one look replaces the other. The order is back to front: dark opening, floor, leaf,
// knob, arrow.
void drawOpeningDoor(QPainter& painter) {
  drawExitSign(painter);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kFrameBrown);
  painter.drawRect(QRectF(19, 18, 29, 44));
  painter.setBrush(QColor(45, 45, 55));
  painter.drawRect(QRectF(21, 20, 25, 42));
  painter.setPen(QPen(QColor(100, 100, 100), 1));
  // Drawn before the leaf, whose lower edge reaches below the floor line and must cover it. It is
  // longer than under the closed door because the leaf and the arrow reach further out.
  painter.drawLine(QPointF(6, 62.5), QPointF(61, 62.5));
  // The leaf swings towards the viewer on its left hinge, so its free edge looks taller and closer.
  QLinearGradient wood(10, 0, 21, 0);
  // Light at the free edge and dark at the hinge; the sliver left of x = 10 keeps the first
  // colour.
  wood.setColorAt(0, QColor(206, 142, 78));
  wood.setColorAt(1, QColor(150, 90, 40));
  painter.setPen(QPen(QColor(110, 64, 26), 1));
  painter.setBrush(wood);
  // The hinge edge at x = 21 is 42 pixels tall, as the opening is, and the free edge at x = 9.5 is
  // 49. The latter ends at y = 64.5, in the last row of the 65-pixel picture.
  painter.drawPolygon(QPolygonF{QPointF(21, 20), QPointF(9.5, 15.5), QPointF(9.5, 64.5), QPointF(21, 62)});
  painter.setPen(QPen(QColor(110, 80, 0), 0.8));
  painter.setBrush(QColor(250, 210, 60));
  // Narrower than it is high, as a round knob looks on a leaf seen at an angle.
  painter.drawEllipse(QPointF(12.5, 41), 1.4, 2);
  // The way out.
  const QPolygonF arrow{QPointF(25, 36), QPointF(46, 36), QPointF(46, 29), QPointF(60, 40.5),
                        QPointF(46, 52), QPointF(46, 45), QPointF(25, 45)};
  // The mitre join keeps the arrow's corners sharp; Qt's default join would cut them off. The
  // shaft starts inside the opening and the head at its right edge, x = 46, so the arrow points
  // out across the frame.
  painter.setPen(QPen(kDarkGreen, 1.2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(QColor(40, 200, 40));
  painter.drawPolygon(arrow);
}

void drawGlobe(QPainter& painter, const QPointF& centre, double radius) {
  // The light comes from the upper left. For radius 13 the gradient's centre lies 4.3 pixels up
  // and left of the globe's and its end 18.2 pixels from there, so the lower right rim, 19.1 away,
  // has the full dark blue.
  QRadialGradient sea(centre - QPointF(radius / 3, radius / 3), radius * 1.4);
  sea.setColorAt(0, QColor(120, 190, 255));
  sea.setColorAt(1, QColor(10, 70, 180));
  painter.setPen(QPen(QColor(10, 40, 110), 1));
  painter.setBrush(sea);
  painter.drawEllipse(centre, radius, radius);

  painter.save();
  QPainterPath disc;
  disc.addEllipse(centre, radius, radius);
  // The clip trims the two parallels below, drawn a full diameter wide although the disc is
  // narrower at that height: at radius 13 they reach 13 to each side and the disc only about 11.3.
  // The restore at the end lifts the clip, which would otherwise cut off whatever the caller draws
  // next.
  painter.setClipPath(disc);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(60, 170, 70));
  const QPointF c = centre;
  // The land is given in fixed pixels that fit radius 13, whereas the grid lines follow the
  // radius; a globe of another size needs its land redrawn.
  painter.drawPolygon(QPolygonF{c + QPointF(-9, -8), c + QPointF(-3, -11), c + QPointF(1, -7), c + QPointF(-1, -2),
                                c + QPointF(-4, 3), c + QPointF(-8, 1), c + QPointF(-11, -3)});
  painter.drawPolygon(
      QPolygonF{c + QPointF(2, 0), c + QPointF(8, -3), c + QPointF(12, 2), c + QPointF(8, 10), c + QPointF(3, 8)});
  painter.setPen(QPen(QColor(255, 255, 255, 150), 0.9));
  painter.setBrush(Qt::NoBrush);
  painter.drawLine(c - QPointF(radius, 0), c + QPointF(radius, 0));
  painter.drawLine(c - QPointF(0, radius), c + QPointF(0, radius));
  painter.drawEllipse(c, radius * 0.5, radius);
  painter.drawLine(c + QPointF(-radius, -radius * 0.5), c + QPointF(radius, -radius * 0.5));
  painter.drawLine(c + QPointF(-radius, radius * 0.5), c + QPointF(radius, radius * 0.5));
  painter.restore();
}

// The open button, raised or pressed in, with its top-left corner at the painter's origin.
void paintOpenButton(QPainter& painter, bool pressed) {
  const QRect box(0, 0, 67, 48);
  QLinearGradient face(0, 0, 0, 48);
  face.setColorAt(0, pressed ? QColor(205, 214, 236) : QColor(246, 249, 255));
  face.setColorAt(1, pressed ? QColor(222, 228, 244) : QColor(214, 224, 246));
  painter.fillRect(box, face);
  // The button seems lit from the upper left: raised, it is light at the top and left and dark at
  // the bottom and right. Pressed, the same colours change places and it looks sunk.
  if (pressed) {
    drawPixelFrame(painter, box.adjusted(0, 0, -1, -1), QColor(40, 40, 70), Qt::white);
    drawPixelFrame(painter, box.adjusted(1, 1, -2, -2), QColor(120, 124, 150), QColor(236, 240, 252));
  } else {
    drawPixelFrame(painter, box.adjusted(0, 0, -1, -1), Qt::white, QColor(40, 40, 70));
    drawPixelFrame(painter, box.adjusted(1, 1, -2, -2), QColor(236, 240, 252), QColor(120, 124, 150));
  }
  // Globe and words all take this shift, so the whole face moves as one. It is a whole pixel, so
  // the rounding in drawCentredText moves the words by exactly as much as the globe.
  const QPointF shift = pressed ? QPointF(1, 1) : QPointF(0, 0);
  drawGlobe(painter, QPointF(19.5, 24) + shift, 13);
  const QFont font = designFont(標楷體, pixelPoints(19), FontWeight::Bold);
  const QColor ink(0, 40, 130);
  // The two characters stand one above the other in boxes that meet at y = 24, the height of the
  // globe's centre.
  drawCentredText(painter, QRectF(QPointF(37, 3) + shift, QSizeF(26, 21)), QStringLiteral("開"), font, ink);
  drawCentredText(painter, QRectF(QPointF(37, 24) + shift, QSizeF(26, 21)), QStringLiteral("啟"), font, ink);
}

// The words are held as UTF-8 and decoded when they are drawn.
struct Choice {
  QRect place;  // the overlay's rectangle on the chooser's background
  const char* words;
};

// The index here is the number that renderChooser and drawChooserOverlay take. Each rectangle's
// size must match the size settingsPictures lists for its overlay, and the loop in renderChooser
// counts to 3 by itself, so a new choice has to be added in all these places.
const Choice kChoices[] = {
    {QRect(16, 6, 106, 17), "繁體中文網"},
    {QRect(16, 24, 106, 17), "問題留言版"},
    {QRect(16, 42, 100, 17), "官方網站"},
};

// The chooser with every circle filled red except the one of emptyChoice (none when it is -1).
QImage renderChooser(int emptyChoice) {
  const QRect whole(0, 0, 222, 73);
  QImage image = blankImage(whole.size());
  QPainter painter(&image);
  prepare(painter);
  QLinearGradient panel(0, 0, 0, 73);
  panel.setColorAt(0, QColor(34, 86, 190));
  panel.setColorAt(1, QColor(12, 46, 136));
  painter.fillRect(whole, panel);
  drawPixelFrame(painter, whole.adjusted(0, 0, -1, -1), QColor(120, 168, 245), QColor(6, 24, 80));

  // Regular weight: the font has no bold of its own, and a made-up bold smears 言 into 盲 at this size.
  const QFont font = designFont(新細明體, pixelPoints(14));
  for (int i = 0; i < 3; ++i) {
    const QRect& place = kChoices[i].place;
    painter.setPen(QPen(Qt::white, 1.3));
    // Without a brush the panel's gradient shows through the empty circle.
    painter.setBrush(i == emptyChoice ? QBrush(Qt::NoBrush) : QBrush(QColor(235, 20, 20)));
    // With its pen the circle reaches 5.65 pixels from the middle of the 17-pixel row, so it lies
    // wholly inside the rectangle that drawChooserOverlay cuts out.
    painter.drawEllipse(QPointF(place.left() + 8.5, place.top() + 8.5), 5, 5);
    drawCentredText(painter, QRectF(place.left() + 18, place.top(), place.width() - 18, place.height()),
                    QString::fromUtf8(kChoices[i].words), font, Qt::white, Qt::AlignLeft);
  }

  painter.save();
  // paintOpenButton draws at the origin, so the painter is moved; the button then covers x from
  // 138 to 205 and y from 9 to 57.
  painter.translate(138, 9);
  paintOpenButton(painter, true);
  painter.restore();
  return image;
}

enum class DoorLook { Closed, Opening, Pressed };

// The size sets only the image; the door's coordinates are fixed and fit the 67 by 65 pixels
// listed in settingsPictures.
QImage drawExitDoor(QSize size, DoorLook look) {
  // Transparent around the door: the same pictures serve the green settings panel and the yellow help window.
  QImage image = blankImage(size, Qt::transparent);
  QPainter painter(&image);
  prepare(painter);
  switch (look) {
    case DoorLook::Closed:
      drawClosedDoor(painter);
      break;
    case DoorLook::Opening:
      drawOpeningDoor(painter);
      break;
    case DoorLook::Pressed:
      painter.fillRect(QRect(2, 0, 63, 65), QColor(0, 60, 0, 28));
      drawPixelFrame(painter, QRect(2, 0, 62, 64), QColor(70, 104, 70), Qt::white);
      drawPixelFrame(painter, QRect(3, 1, 60, 62), QColor(150, 186, 150), QColor(232, 255, 232));
      // Moved only after the tint and the frames, so that these stay in place while the door and
      // its sign go one pixel down and right.
      painter.translate(1, 1);
      drawClosedDoor(painter);
      break;
  }
  return image;
}

QImage drawOpenButton(QSize size, bool pressed) {
  QImage image = blankImage(size);
  QPainter painter(&image);
  prepare(painter);
  paintOpenButton(painter, pressed);
  return image;
}

// The overlay of choice 0, 1 or 2: the background's own pixels with the choice's circle left empty. The image is
// cut in its own pixels, of which a high-density drawing has more to each of the design's.
QImage drawChooserOverlay(int choice) {
  // The whole chooser is drawn for each overlay. The choice must be 0, 1 or 2, since it also
  // indexes kChoices; the -1 that renderChooser accepts would not do here.
  const QImage chooser = renderChooser(choice);
  const QRect& place = kChoices[choice].place;
  const qreal ratio = chooser.devicePixelRatio();
  // At ratio 2 the last choice, 100 by 17 at (16, 42), is cut as 200 by 34 at (32, 84); with the
  // ratio set below it measures 100 by 17 again to a painter.
  QImage overlay = chooser.copy(QRectF(QPointF(place.topLeft()) * ratio, QSizeF(place.size()) * ratio).toRect());
  overlay.setDevicePixelRatio(ratio);
  return overlay;
}

}  // namespace

// Nothing is drawn here: each entry holds a function that draws when called. The chooser and its
// overlays ignore the size they are handed, so the sizes listed must agree with renderChooser and
// kChoices.
PictureSheet settingsPictures() {
  return {
      {QStringLiteral("小離開(0)"), {67, 65}, [](QSize s) { return drawExitDoor(s, DoorLook::Closed); }},
      {QStringLiteral("小離開(1)"), {67, 65}, [](QSize s) { return drawExitDoor(s, DoorLook::Opening); }},
      {QStringLiteral("小離開(2)"), {67, 65}, [](QSize s) { return drawExitDoor(s, DoorLook::Pressed); }},
      {QStringLiteral("開啟網頁"), {67, 48}, [](QSize s) { return drawOpenButton(s, false); }},
      {QStringLiteral("Image2(2)"), {222, 73}, [](QSize) { return renderChooser(-1); }},
      {QStringLiteral("網頁選擇(0)"), {106, 17}, [](QSize) { return drawChooserOverlay(0); }},
      {QStringLiteral("網頁選擇(1)"), {106, 17}, [](QSize) { return drawChooserOverlay(1); }},
      {QStringLiteral("網頁選擇(2)"), {100, 17}, [](QSize) { return drawChooserOverlay(2); }},
  };
}

}  // namespace tk::pictures
