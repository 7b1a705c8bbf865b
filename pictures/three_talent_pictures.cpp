// The pictures of the three-talent panel: the five verdicts in red and the five elements in black, as large brush
// characters on the panel yellow.

#include "pictures/painting.h"
#include "pictures/sheet.h"

namespace tk::pictures {

using namespace detail;

namespace {

// One size for all ten pictures, so that 吉 stands as large in 吉圖 as in 大吉圖 and the elements match the
// verdicts: the tallest of these characters (半吉) then fills the 69-pixel height but for a few pixels.
constexpr int kBrushPixels = 66;

// The pictures stand 8 pixels below the top of their 89-pixel frames but are only 69 pixels tall, and the three
// elements stand 16 pixels from the left of their frame and 24 from its right: the ink sits this far off the
// picture's centre so that it is centred in the frame.
constexpr QPointF kVerdictInkShift(0, 2);
constexpr QPointF kElementInkShift(4, 2);

// The words in the Kai face, regular weight (made-up bold would blot the dense strokes at this size).
QImage drawBrushWords(QSize size, const QString& words, const QColor& colour, QPointF inkShift) {
  QImage image = blankImage(size, palette::kPanelYellow);
  QPainter painter(&image);
  prepare(painter);
  drawCentredText(painter, QRectF(inkShift, QSizeF(size)), words, designFont(標楷體, pixelPoints(kBrushPixels)),
                  colour);
  return image;
}

}  // namespace

PictureSheet threeTalentPictures() {
  const auto verdict = [](const char16_t* words) {
    return [words](QSize s) {
      return drawBrushWords(s, QString::fromUtf16(words), palette::kDesignRed, kVerdictInkShift);
    };
  };
  const auto element = [](const char16_t* words) {
    return [words](QSize s) { return drawBrushWords(s, QString::fromUtf16(words), palette::kText, kElementInkShift); };
  };
  // clang-format off
  return {
      {QStringLiteral("大吉圖"), {156, 69}, verdict(u"大吉")},
      {QStringLiteral("吉圖"), {73, 69}, verdict(u"吉")},
      {QStringLiteral("半吉圖"), {157, 69}, verdict(u"半吉")},
      {QStringLiteral("凶圖"), {73, 69}, verdict(u"凶")},
      {QStringLiteral("大凶圖"), {156, 69}, verdict(u"大凶")},
      {QStringLiteral("木圖"), {73, 69}, element(u"木")},
      {QStringLiteral("火圖"), {73, 69}, element(u"火")},
      {QStringLiteral("土圖"), {73, 69}, element(u"土")},
      {QStringLiteral("金圖"), {73, 69}, element(u"金")},
      {QStringLiteral("水圖"), {73, 69}, element(u"水")},
  };
  // clang-format on
}

}  // namespace tk::pictures
