#include "pictures/painting.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainterPath>
#include <QTextLayout>
#include <QTransform>
#include <cmath>

namespace tk::pictures::detail {

QFont designFont(const QString& family, int pixelSize, bool bold) {
  QFont font(family);
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  font.setStyleStrategy(QFont::PreferAntialias);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

QFont latinFont(int pixelSize, bool bold) { return designFont(QStringLiteral("DejaVu Sans"), pixelSize, bold); }

QImage blankImage(int width, int height, const QColor& fill) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.fill(fill);
  return image;
}

void prepare(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
}

namespace {

// 爲 (U+7232), the form of 為 that the menu's chart uses, is missing from the AR PL fonts. Where no installed font
// has it, it is built from the font's own strokes: the body of 為 without its top dot, squeezed down, under the
// claw 爫 cut from the top of 爭. Both come from the same font, so the weight and style match their neighbours.
const QChar kWei(0x7232);
const QChar kWeiStandIn(0x70BA);  // 為: same width, nearly the same ink

bool fontsHave(const QFont& font, QChar character) {
  QTextLayout layout(QString(character), font);
  layout.beginLayout();
  layout.createLine();
  layout.endLayout();
  for (const QGlyphRun& run : layout.glyphRuns()) {
    for (const quint32 index : run.glyphIndexes()) {
      if (index == 0) return false;
    }
  }
  return true;
}

QPainterPath composedWei(const QFont& font) {
  const qreal em = font.pixelSize();
  QPainterPath standIn;
  standIn.addText(0, 0, font, QString(kWeiStandIn));
  QPainterPath body;
  body.setFillRule(Qt::WindingFill);
  for (const QPolygonF& contour : standIn.toSubpathPolygons()) {
    const QRectF box = contour.boundingRect();
    if (box.bottom() < -0.6 * em && box.width() < 0.2 * em) continue;  // the top dot
    body.addPolygon(contour);
    body.closeSubpath();
  }
  const QRectF whole = standIn.boundingRect();
  const qreal bodyTop = -0.6 * em;
  QTransform squeeze;
  squeeze.translate(0, bodyTop);
  squeeze.scale(1, (whole.bottom() - bodyTop) / whole.height());
  squeeze.translate(0, -whole.top());

  QPainterPath zheng;
  zheng.addText(0, 0, font, QStringLiteral("爭"));
  QPainterPath top;
  top.addRect(QRectF(-0.1 * em, -em, 1.2 * em, 0.44 * em));
  const QPainterPath claw = zheng.intersected(top);
  const QRectF clawBox = claw.boundingRect();
  const qreal clawTop = -0.86 * em;
  const qreal clawBottom = -0.64 * em;
  QTransform place;
  place.translate(0, clawTop);
  place.scale(1, (clawBottom - clawTop) / clawBox.height());
  place.translate(0, -clawBox.top());

  QPainterPath glyph = squeeze.map(body);
  glyph.addPath(place.map(claw));
  return glyph;
}

// The text as it is measured: built glyphs take the place of their stand-ins.
QString measuredText(const QString& text, const QFont& font) {
  QString measured = text;
  if (text.contains(kWei) && !fontsHave(font, kWei)) measured.replace(kWei, kWeiStandIn);
  return measured;
}

}  // namespace

qreal textAdvance(const QFont& font, const QString& text) {
  return QFontMetricsF(font).horizontalAdvance(measuredText(text, font));
}

void drawCentredText(QPainter& painter, const QRectF& box, const QString& text, const QFont& font, const QColor& colour,
                     Qt::Alignment across) {
  const QString measured = measuredText(text, font);
  const bool buildWei = measured != text;
  const QFontMetricsF metrics(font);
  const QRectF ink = metrics.tightBoundingRect(measured);
  qreal x = box.center().x() - ink.center().x();
  if (across & Qt::AlignLeft) x = box.left() - ink.left();
  if (across & Qt::AlignRight) x = box.right() - ink.right();
  x = std::round(x);
  const qreal y = std::round(box.center().y() - ink.center().y());
  painter.save();
  painter.setFont(font);
  painter.setPen(colour);
  if (!buildWei) {
    painter.drawText(QPointF(x, y), text);
  } else {
    // The text in runs between the built glyphs, each placed at the advance of what precedes it.
    const QPainterPath wei = composedWei(font);
    qsizetype runStart = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
      if (i < text.size() && text[i] != kWei) continue;
      const qreal runX = x + metrics.horizontalAdvance(measured.left(runStart));
      painter.drawText(QPointF(runX, y), text.mid(runStart, i - runStart));
      if (i < text.size()) {
        const QPointF origin(x + metrics.horizontalAdvance(measured.left(i)), y);
        painter.setRenderHint(QPainter::Antialiasing);
        // Synthetic bold thickens drawn glyphs but not outlines; a hairline pen does much the same for this one.
        painter.setPen(font.bold() ? QPen(colour, font.pixelSize() / 32.0) : QPen(Qt::NoPen));
        painter.setBrush(colour);
        painter.drawPath(wei.translated(origin));
        painter.setPen(colour);
      }
      runStart = i + 1;
    }
  }
  painter.restore();
}

}  // namespace tk::pictures::detail
