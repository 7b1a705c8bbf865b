#pragma once
// 指甲分析窗: the nail tab of the hand-reading section. Its picture is the drawing of eight fingertips, each with
// its kind of nail, in columns parted by red lines; a hotspot without a picture lies over each fingertip. The
// pointer on a nail writes its type and summary under the drawing and makes sure the explanation panel shows the
// general text on nails; the pointer on the panel's own surface empties the summary.
#include <array>

#include "platform/image.h"
#include "platform/label.h"
#include "platform/picture_panel.h"

namespace tk {

class 主視窗;

class NailPanel : public PicturePanel {
  Q_OBJECT

 public:
  NailPanel(QWidget* container, 主視窗* window);

  // Controls, back to front.
  std::array<Image*, 8> 指甲選擇{};
  Label* 指甲性格 = nullptr;

 private:
  void 指甲分析窗_MouseMove();
  void 指甲選擇_MouseMove(int index);

  主視窗* window_;
};

}  // namespace tk
