#pragma once
// 指紋分析窗: the fingerprint tab of the hand-reading section.
#include "platform/picture_panel.h"

namespace tk {

class 主視窗;

class FingerprintPanel : public PicturePanel {
  Q_OBJECT

 public:
  FingerprintPanel(QWidget* container, 主視窗* window);

 private:
  主視窗* window_;
};

}  // namespace tk
