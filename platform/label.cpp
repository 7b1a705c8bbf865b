#include "platform/label.h"

#include <QEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace tk {
namespace {

// The caption as it is displayed: CR LF (and a lone LF or CR) become line breaks.
QStringList displayedLines(const QString& caption) {
  QString text = caption;
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return text.split(QLatin1Char('\n'));
}

// The largest text whose made-up bold smears dense characters (簡, 體, 觀 at 16 px); at the menu's and the tabs'
// 21 px Qt's own bold keeps them open.
constexpr int kSmearingPixels = 16;

// Whether a bold font would be made up by Qt, its face having no bold of its own (the AR PL faces have none), at a
// size where that bold smears; asked of the font database once for each family.
bool boldWouldSmear(const QFont& font) {
  if (!font.bold() || font.pixelSize() > kSmearingPixels) return false;
  static QHash<QString, bool> madeUp;
  const QString family = QFontInfo(font).family();
  const auto known = madeUp.constFind(family);
  if (known != madeUp.constEnd()) return *known;
  bool lacksBold = true;
  for (const QString& style : QFontDatabase::styles(family)) {
    if (QFontDatabase::weight(family, style) >= QFont::DemiBold) lacksBold = false;
  }
  madeUp.insert(family, lacksBold);
  return lacksBold;
}

}  // namespace

// The caption laid out line by line, each line placed at its own top (left-aligned; alignment is applied when
// painting), with what it was laid out for, so that the fitting and every paint share one layout until the
// caption, the font, the wrapping width or the pitch changes.
struct Label::CaptionLayout {
  QString caption;
  QFont font;
  double wrapWidth = 0;
  int linePitch = 0;
  std::vector<std::unique_ptr<QTextLayout>> paragraphs;
  double width = 0;   // the widest line
  double height = 0;  // from the first line's top to the last line's bottom
  // A small bold that the face lacks: the text is laid out in the regular face and drawn twice, the second time this
  // many pixels to the right (0 for text drawn once). Qt's own made-up bold widens every stroke by far more, which
  // smears dense characters such as 簡 and 體 into blots at these sizes; this keeps their strokes apart.
  double emboldening = 0;

  bool isFor(const QString& c, const QFont& f, double w, int p) const {
    return caption == c && wrapWidth == w && linePitch == p && font == f && font.resolveMask() == f.resolveMask();
  }
};

namespace {

void layOut(Label::CaptionLayout& result) {
  QFont face = result.font;
  if (boldWouldSmear(face)) {
    face.setBold(false);
    result.emboldening = QFontInfo(face).pixelSize() / 40.0;
  }
  const QFontMetricsF metrics(face);
  const double pitch = result.linePitch > 0 ? result.linePitch : metrics.lineSpacing();
  QTextOption option;
  option.setWrapMode(result.wrapWidth > 0 ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  double top = 0;
  int lines = 0;
  for (const QString& paragraph : displayedLines(result.caption)) {
    auto layout = std::make_unique<QTextLayout>(paragraph, face);
    layout->setTextOption(option);
    layout->beginLayout();
    for (;;) {
      QTextLine line = layout->createLine();
      if (!line.isValid()) break;
      line.setLineWidth(result.wrapWidth > 0 ? result.wrapWidth : 1e6);
      line.setPosition(QPointF(0, top));
      result.width = std::max(result.width, line.naturalTextWidth() + result.emboldening);
      top += pitch;
      ++lines;
    }
    layout->endLayout();
    result.paragraphs.push_back(std::move(layout));
  }
  result.height = lines > 0 ? (lines - 1) * pitch + metrics.height() : 0;
}

}  // namespace

Label::Label(QWidget* container, const QString& name, int index, const Place& place)
    : Control(container, name, index, place) {}

Label::~Label() = default;

const Label::CaptionLayout& Label::captionLayout() const {
  const double wrapWidth = wordWrap_ ? width() : 0;
  if (!layout_ || !layout_->isFor(caption_, font(), wrapWidth, linePitch_)) {
    layout_ = std::make_unique<CaptionLayout>();
    layout_->caption = caption_;
    layout_->font = font();
    layout_->wrapWidth = wrapWidth;
    layout_->linePitch = linePitch_;
    layOut(*layout_);
  }
  return *layout_;
}

void Label::setCaption(const QString& caption) {
  if (caption_ == caption) return;
  caption_ = caption;
  fitToCaption();
  update();
}

void Label::setForeColor(const QColor& color) {
  foreColor_ = color;
  update();
}

void Label::setBackColor(const QColor& color) {
  backColor_ = color;
  update();
}

void Label::setAlignment(Qt::Alignment alignment) {
  alignment_ = alignment;
  update();
}

void Label::setAutoSize(bool autoSize) {
  autoSize_ = autoSize;
  fitToCaption();
}

void Label::setWordWrap(bool wordWrap) {
  wordWrap_ = wordWrap;
  fitToCaption();
  update();
}

void Label::setLinePitch(int pixels) {
  linePitch_ = pixels;
  fitToCaption();
  update();
}

void Label::fitToCaption() {
  if (!autoSize_) return;
  const CaptionLayout& layout = captionLayout();
  const int h = static_cast<int>(std::ceil(layout.height));
  // With word wrap the design's width stays and only the height follows the text.
  const QSize fitted(wordWrap_ ? width() : static_cast<int>(std::ceil(layout.width)), h);
  if (fitted != size()) resize(fitted);
}

void Label::resizeEvent(QResizeEvent* event) {
  Control::resizeEvent(event);
  // A size given from outside (a place set after the caption) does not undo the auto-size.
  fitToCaption();
}

void Label::changeEvent(QEvent* event) {
  Control::changeEvent(event);
  if (event->type() == QEvent::FontChange) {
    fitToCaption();
    update();
  }
}

void Label::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  if (backColor_.isValid()) painter.fillRect(rect(), backColor_);
  if (caption_.isEmpty()) return;
  const CaptionLayout& layout = captionLayout();

  double dy = 0;
  if (alignment_ & Qt::AlignBottom) {
    dy = height() - layout.height;
  } else if (alignment_ & Qt::AlignVCenter) {
    dy = (height() - layout.height) / 2;
  }

  painter.setPen(foreColor_);
  for (const auto& paragraph : layout.paragraphs) {
    for (int i = 0; i < paragraph->lineCount(); ++i) {
      QTextLine line = paragraph->lineAt(i);
      const double lineWidth = line.naturalTextWidth() + layout.emboldening;
      double dx = 0;
      if (alignment_ & Qt::AlignRight) {
        dx += width() - lineWidth;
      } else if (alignment_ & Qt::AlignHCenter) {
        dx += (width() - lineWidth) / 2;
      }
      line.draw(&painter, QPointF(dx, dy));
      if (layout.emboldening > 0) line.draw(&painter, QPointF(dx + layout.emboldening, dy));
    }
  }
}

}  // namespace tk
