#pragma once
// 手形分析窗: the hand-shape tab of the hand-reading section.
#include "platform/picture_panel.h"

namespace tk {

class 主視窗;

class HandShapePanel : public PicturePanel {
  Q_OBJECT

 public:
  HandShapePanel(QWidget* container, 主視窗* window);

 private:
  主視窗* window_;
};

}  // namespace tk
