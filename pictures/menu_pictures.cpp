// The pie chart of the feature menu: how much each factor weighs on a life, by the program's own reckoning.

#include <QFontMetricsF>
#include <QPainterPath>
#include <cmath>
#include <numbers>

#include "pictures/painting.h"
#include "pictures/sheet.h"

namespace tk::pictures {

using namespace detail;

namespace {

struct Slice {
  const char* name;
  int percent;
  QColor colour;
};

// The legend lists the slices in this order, and the pie runs clockwise from twelve o'clock in the same order.
const Slice kSlices[] = {
    {"八字", 28, QColor(222, 72, 60)},  {"面相", 7, QColor(243, 146, 48)},  {"手相", 7, QColor(236, 200, 46)},
    {"姓名", 7, QColor(128, 188, 66)},  {"風水", 10, QColor(42, 160, 120)}, {"家境", 5, QColor(60, 170, 200)},
    {"健康", 5, QColor(66, 118, 206)},  {"修爲", 6, QColor(122, 94, 196)},  {"教育", 5, QColor(196, 96, 172)},
    {"努力", 20, QColor(158, 118, 80)},
};

QString shareText(const Slice& slice) { return QString::number(slice.percent) + QLatin1Char('%'); }

constexpr double kPi = std::numbers::pi;
const QPointF kCentre(190, 174);
constexpr double kRadius = 96;
const QRectF kPieBox(kCentre.x() - kRadius, kCentre.y() - kRadius, 2 * kRadius, 2 * kRadius);

// One font for names and shares, around the pie and in the legend alike, in the face of the title: each further
// font is a font engine more to load before the menu's first frame. The face is the full Kai face, for the 爲 of
// "修爲": the AR PL Kai face would take that one character from it all the same, so the first frame opens no face
// more for it. Its own figures suit its words.
QFont labelFont() { return fullKaiFont(pixelPoints(15)); }

// A slice's name and share outside the rim, joined to the slice by a short leader, on the side the slice faces;
// middle is the angle of the slice's middle, in radians clockwise from twelve o'clock.
void drawSliceLabel(QPainter& painter, const Slice& slice, double middle, const QFont& font,
                    const QFontMetricsF& metrics) {
  const QPointF direction(std::sin(middle), -std::cos(middle));
  const QPointF rim = kCentre + direction * (kRadius - 6);
  const QPointF elbow = kCentre + direction * (kRadius + 12);
  painter.setPen(QPen(QColor(90, 90, 90), 1));
  painter.drawLine(rim, elbow);
  const QString name = QString::fromUtf8(slice.name);
  const QString share = shareText(slice);
  const double nameWidth = metrics.horizontalAdvance(name);
  const double shareWidth = metrics.horizontalAdvance(share);
  const double labelWidth = nameWidth + 3 + shareWidth;
  const bool rightSide = direction.x() >= 0;
  const double left = rightSide ? elbow.x() + 3 : elbow.x() - 3 - labelWidth;
  drawCentredText(painter, QRectF(left, elbow.y() - 9, nameWidth, 18), name, font, Qt::black, Qt::AlignLeft);
  drawCentredText(painter, QRectF(left + nameWidth + 3, elbow.y() - 9, shareWidth, 18), share, font, Qt::black,
                  Qt::AlignRight);
}

// The wedges clockwise from twelve o'clock, each with its label, then the white edges between them and around the
// pie.
void drawPie(QPainter& painter, const QFont& font) {
  const QFontMetricsF metrics(font);
  double angle = 0;  // degrees clockwise from twelve o'clock
  for (const Slice& slice : kSlices) {
    const double span = slice.percent * 3.6;
    QPainterPath wedge;
    wedge.moveTo(kCentre);
    wedge.arcTo(kPieBox, 90 - angle, -span);
    wedge.closeSubpath();
    // Filled without a pen: the white edges follow as plain lines, far cheaper than stroking every wedge.
    painter.setPen(Qt::NoPen);
    painter.setBrush(slice.colour);
    painter.drawPath(wedge);
    drawSliceLabel(painter, slice, (angle + span / 2) * kPi / 180, font, metrics);
    angle += span;
  }

  painter.setPen(QPen(QColor(255, 255, 255), 1.5));
  painter.setBrush(Qt::NoBrush);
  double edge = 0;
  for (const Slice& slice : kSlices) {
    const double radians = edge * kPi / 180;
    painter.drawLine(kCentre, kCentre + QPointF(std::sin(radians), -std::cos(radians)) * kRadius);
    edge += slice.percent * 3.6;
  }
  painter.drawEllipse(kPieBox);
}

// The legend, framed in red: a swatch, the name and the share of each slice.
void drawLegend(QPainter& painter, const QFont& font) {
  const QRectF legend(378, 40, 104, 252);
  painter.setPen(QPen(palette::kDesignRed, 2));
  painter.setBrush(QColor(255, 253, 222));
  painter.drawRect(legend);
  constexpr double kRowPitch = 24;
  for (int i = 0; i < 10; ++i) {
    const Slice& slice = kSlices[i];
    const double top = legend.top() + 6 + i * kRowPitch;
    painter.setPen(QPen(QColor(60, 60, 60), 1));
    painter.setBrush(slice.colour);
    painter.drawRect(QRectF(legend.left() + 9.5, top + 6.5, 16, 11));
    drawCentredText(painter, QRectF(legend.left() + 30, top, 32, kRowPitch), QString::fromUtf8(slice.name), font,
                    Qt::black);
    drawCentredText(painter, QRectF(legend.left() + 64, top, 34, kRowPitch), shareText(slice), font, Qt::black,
                    Qt::AlignRight);
  }
}

QImage drawPieChart(QSize size) {
  QImage image = blankImage(size, palette::kPanelYellow);
  QPainter painter(&image);
  prepare(painter);

  drawCentredText(painter, QRectF(0, 4, 380, 28), QStringLiteral("百份比分析圖"),
                  fullKaiFont(pixelPoints(18), FontWeight::Bold), Qt::black);

  // A soft shadow lifts the pie off the panel.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(0, 0, 0, 40));
  painter.drawEllipse(kPieBox.translated(3, 4));

  const QFont font = labelFont();
  drawPie(painter, font);
  drawLegend(painter, font);
  return image;
}

}  // namespace

PictureSheet menuPictures() { return {{QStringLiteral("Image11"), {493, 311}, drawPieChart}}; }

}  // namespace tk::pictures
