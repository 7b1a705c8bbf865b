// The pictures of the personality panel: its 36 texts, drawn line by line as the table holds them, black words on
// the panel yellow, each picture as wide as its longest line.

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>
#include <limits>

#include "judgments/tables/personality_table.h"
#include "pictures/painting.h"
#include "pictures/sheet.h"

namespace tk::pictures {

using namespace detail;

namespace {

// The full CNS Kai face draws these texts: its characters are 24 pixels apart and their dark ink about 22 high at
// 24 pixels, the measure the pictures were made to, and it holds every character of them (爲 and 着 among them) in
// one style.
constexpr int kTextPixels = 24;
constexpr int kLineHeight = 22;
constexpr int kInkAboveBaseline = 18;
constexpr int kLinePitch = 25;

QImage drawTextPicture(QSize size, const QStringList& lines) {
  QImage image = blankImage(size, palette::kPanelYellow);
  QPainter painter(&image);
  prepare(painter);
  const QFont font = fullKaiFont(pixelPoints(kTextPixels));
  const QFontMetricsF metrics(font);
  const auto count = static_cast<int>(lines.size());
  if (count == 0) return image;

  // The lines stand 25 pixels apart, closer where the picture is too low for that, their dark ink from 18 pixels
  // above the baseline to 3 below it filling the picture's height. The pictures are cut close to that ink: where a
  // picture has a row to spare, it goes where a stroke reaches a pixel further than most.
  const int pitch = count > 1 ? std::min(kLinePitch, (size.height() - kLineHeight) / (count - 1)) : kLinePitch;
  const int spare = std::max(0, size.height() - ((count - 1) * pitch + kLineHeight));
  const qreal inkTop = metrics.tightBoundingRect(lines.first()).top();
  const qreal inkBottom = metrics.tightBoundingRect(lines.last()).bottom() + (count - 1) * pitch;
  const int centred = static_cast<int>(std::lround((size.height() - (inkBottom - inkTop)) / 2 - inkTop));
  const int firstBaseline = kInkAboveBaseline + std::clamp(centred - kInkAboveBaseline, 0, spare);

  // Across, the pictures are cut at the ink of their longest line, which in this face runs a pixel or two wider
  // than in the one they were cut for: the ink starts a pixel from the left edge, and a picture whose lines would
  // still stick out is narrowed by that little.
  qreal left = std::numeric_limits<qreal>::max();
  qreal right = 0;
  for (const QString& line : lines) {
    const QRectF ink = metrics.tightBoundingRect(line);
    left = std::min(left, ink.left());
    right = std::max(right, ink.right());
  }
  const qreal shift = std::max<qreal>(0, left - 1);
  const qreal squeeze = std::min<qreal>(1, size.width() / (right - shift));

  painter.setFont(font);
  painter.setPen(palette::kText);
  painter.scale(squeeze, 1);
  for (int i = 0; i < count; ++i) painter.drawText(QPointF(-shift, firstBaseline + i * pitch), lines[i]);
  return image;
}

struct TextPicture {
  const char16_t* name;
  int width, height;  // in twips, as the design gives them
};

// clang-format off
constexpr TextPicture kTextPictures[] = {
    {u"性格圖(1)", 10035, 720}, {u"性格圖(2)", 10410, 1080}, {u"性格圖(3)", 9690, 705}, {u"性格圖(4)", 9315, 705},
    {u"性格圖(5)", 8595, 705}, {u"性格圖(6)", 10395, 690}, {u"性格圖(7)", 8835, 705}, {u"性格圖(8)", 9315, 705},
    {u"性格圖(9)", 9675, 705}, {u"性格圖(10)", 9300, 705},
    {u"男性格圖(1)", 10395, 1080}, {u"男性格圖(2)", 10035, 705}, {u"男性格圖(3)", 10650, 345},
    {u"男性格圖(4)", 10650, 705}, {u"男性格圖(5)", 10380, 1080}, {u"男性格圖(6)", 10290, 1095},
    {u"男性格圖(7)", 6330, 330}, {u"男性格圖(8)", 9570, 1080}, {u"男性格圖(9)", 10755, 705},
    {u"男性格圖(10)", 10785, 1080}, {u"男性格圖(11)", 10785, 1080}, {u"男性格圖(12)", 6330, 330},
    {u"男性格圖(13)", 7770, 1080},
    {u"女性格圖(1)", 10290, 330}, {u"女性格圖(2)", 8670, 705}, {u"女性格圖(3)", 4530, 330},
    {u"女性格圖(4)", 10995, 330}, {u"女性格圖(5)", 8130, 705}, {u"女性格圖(6)", 7410, 720},
    {u"女性格圖(7)", 8850, 1080}, {u"女性格圖(8)", 9930, 1080}, {u"女性格圖(9)", 7410, 705},
    {u"女性格圖(10)", 8850, 705}, {u"女性格圖(11)", 8850, 330}, {u"女性格圖(12)", 8850, 1080},
    {u"女性格圖(13)", 8850, 705},
};
// clang-format on

}  // namespace

PictureSheet personalityPictures() {
  PictureSheet sheet;
  for (const TextPicture& picture : kTextPictures) {
    const QString name = QString::fromUtf16(picture.name);
    sheet.push_back({name, QSize(picture.width / 15, picture.height / 15),
                     [name](QSize s) { return drawTextPicture(s, 性格圖行(name)); }});
  }
  return sheet;
}

}  // namespace tk::pictures
