#pragma once
// 手相分析窗: the hand-reading section, at the menu's place, hidden at start: its tabs and the three sub-panels
// they switch between.
#include "platform/image.h"
#include "platform/picture_panel.h"

namespace tk {

class 主視窗;
class HandShapePanel;
class NailPanel;
class FingerprintPanel;

class HandPanel : public PicturePanel {
  Q_OBJECT

 public:
  explicit HandPanel(主視窗* window);

  // Controls, back to front.
  HandShapePanel* 手形分析窗 = nullptr;
  NailPanel* 指甲分析窗 = nullptr;
  FingerprintPanel* 指紋分析窗 = nullptr;
  // 關閉功能(1): back to the menu. The menu owns the one Click handler of all three close buttons.
  Image* 關閉功能 = nullptr;

 private:
  主視窗* window_;
};

}  // namespace tk
