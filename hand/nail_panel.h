#pragma once
// 指甲分析窗: the nail tab of the hand-reading section. Its picture is the drawing of eight fingertips, each with
// its kind of nail, in columns parted by red lines; a hotspot without a picture lies over each fingertip. The
// pointer on a nail writes its type and summary under the drawing and makes sure the explanation panel shows the
// general text on nails; the pointer on the panel's own surface empties the summary.
#include <array>

#include "hand/hand_tab.h"
#include "platform/image.h"
#include "platform/label.h"

namespace tk {

class NailPanel : public HandTab {
  Q_OBJECT

 public:
  NailPanel(QWidget* container, 主視窗* window);

  // Controls, back to front.
  std::array<Image*, 8> 指甲選擇{};
  Label* 指甲性格 = nullptr;

 private:
  void 指甲分析窗_MouseMove();
  void 指甲選擇_MouseMove(int index);
};

}  // namespace tk
