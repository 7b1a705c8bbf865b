#pragma once
// 手形分析窗: the hand-shape tab of the hand-reading section. Its picture is the drawing of six hands; a hotspot
// without a picture lies over each. The pointer on a hand writes the hand's type and summary under the drawing and
// its description into 手相解說 on the explanation panel (showing that panel if it is hidden); the pointer on the
// panel's own surface, between and below the hands, empties both.
#include <array>

#include "hand/hand_tab.h"
#include "platform/image.h"
#include "platform/label.h"

namespace tk {

class HandShapePanel : public HandTab {
  Q_OBJECT

 public:
  HandShapePanel(QWidget* container, 主視窗* window);

  // Controls, back to front.
  std::array<Image*, 6> 手形選擇{};
  Label* 手形性格 = nullptr;

 private:
  void 手形分析窗_MouseMove();
  void 手形選擇_MouseMove(int index);
};

}  // namespace tk
