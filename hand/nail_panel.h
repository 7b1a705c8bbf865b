#pragma once
// 指甲分析窗: the nail tab of the hand-reading section.
#include "platform/picture_panel.h"

namespace tk {

class 主視窗;

class NailPanel : public PicturePanel {
  Q_OBJECT

 public:
  NailPanel(QWidget* container, 主視窗* window);

 private:
  主視窗* window_;
};

}  // namespace tk
