// The help window's pictures: the four name boxes, filled in as the user would for each kind of name.

#include "pictures/painting.h"
#include "pictures/sheet.h"

namespace tk::pictures {

using namespace detail;

namespace {

QImage drawEntryExample(QSize size, int layout) {
  // "1" stands in the box of an absent character, as the name entry expects it.
  static const QString kExamples[3][4] = {
      {QStringLiteral("1"), QStringLiteral("王"), QStringLiteral("明"), QStringLiteral("1")},
      {QStringLiteral("1"), QStringLiteral("林"), QStringLiteral("美"), QStringLiteral("玲")},
      {QStringLiteral("歐"), QStringLiteral("陽"), QStringLiteral("志"), QStringLiteral("明")},
  };
  constexpr int kBoxSize = 63;
  constexpr int kPitch = 72;  // the name boxes stand 72 pixels apart in the entry area too
  QImage image = blankImage(size, palette::kPanelYellow);
  QPainter painter(&image);
  prepare(painter);
  const QFont font = designFont(標楷體, pixelPoints(46));
  for (int i = 0; i < 4; ++i) {
    const QRect box(2, 1 + i * kPitch, kBoxSize, kBoxSize);
    painter.fillRect(box, Qt::white);
    const QColor outer(60, 60, 60);
    const QColor inner(170, 170, 170);
    drawPixelFrame(painter, box, outer, outer);
    drawPixelFrame(painter, box.adjusted(1, 1, -1, -1), inner, inner);
    drawCentredText(painter, box, kExamples[layout][i], font, Qt::black);
  }
  return image;
}

}  // namespace

PictureSheet helpPictures() {
  PictureSheet sheet;
  for (int i = 0; i < 3; ++i) {
    sheet.push_back(
        {QStringLiteral("說明視窗.Image1(%1)").arg(i), {67, 281}, [i](QSize s) { return drawEntryExample(s, i); }});
  }
  return sheet;
}

}  // namespace tk::pictures
