#pragma once
// A label: a text control, transparent unless given a back colour. Its Caption holds the text exactly, CR LF included;
// only the display turns CR LF into a line break. With auto-size it fits itself to its caption, keeping its Left and
// Top; with word wrap as well, it keeps its width and grows in height.
#include <QColor>
#include <QFont>
#include <memory>

#include "platform/control.h"

namespace tk {

class Label : public Control {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
  Q_PROPERTY(QColor ForeColor READ ForeColor WRITE setForeColor)

 public:
  Label(QWidget* container, const QString& name, int index, const Place& place);
  ~Label() override;

  QString Caption() const { return caption_; }
  void setCaption(const QString& caption);

  QColor ForeColor() const { return foreColor_; }
  void setForeColor(const QColor& color);

  // An opaque back colour; an invalid colour (the default) leaves the label transparent.
  void setBackColor(const QColor& color);
  void setAlignment(Qt::Alignment alignment);
  void setAutoSize(bool autoSize);
  void setWordWrap(bool wordWrap);
  // Fixed distance in pixels from one line's top to the next; 0 keeps the font's own line spacing.
  void setLinePitch(int pixels);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 public:
  struct CaptionLayout;

 private:
  void fitToCaption();
  const CaptionLayout& captionLayout() const;

  QString caption_;
  QColor foreColor_{0, 0, 0};
  QColor backColor_;
  Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignTop;
  bool autoSize_ = false;
  bool wordWrap_ = false;
  int linePitch_ = 0;
  mutable std::unique_ptr<CaptionLayout> layout_;
};

}  // namespace tk
