#pragma once
// 手相解說窗: the explanation panel of the hand-reading section, in the 結果窗 rectangle: one explanation control per
// tab.
#include "platform/picture_panel.h"

namespace tk {

class 主視窗;

class HandExplanationPanel : public PicturePanel {
  Q_OBJECT

 public:
  explicit HandExplanationPanel(主視窗* window);

 private:
  主視窗* window_;
};

}  // namespace tk
