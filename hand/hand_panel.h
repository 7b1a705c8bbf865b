#pragma once
// 手相分析窗: the hand-reading section, at the menu's place, hidden at start: a row of three tabs that switch
// between the three sub-panels below it (hand shapes, nails, fingerprints) and, with them, the child of the
// explanation panel 手相解說窗 that is on view. The tabs turn red under the pointer and back to black over the
// section's own surface; a highlight rings the chosen one.
#include <array>

#include "platform/image.h"
#include "platform/label.h"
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
  // The highlight behind the chosen tab; hidden until the first tab is clicked.
  Image* 手相功能圖 = nullptr;
  // The tabs (0) 手形分析, (1) 指甲分析, (2) 指紋分析, and (10), which nothing ever shows; (3) to (9) do not exist.
  std::array<Label*, 11> 手相功能{};
  HandShapePanel* 手形分析窗 = nullptr;
  NailPanel* 指甲分析窗 = nullptr;
  FingerprintPanel* 指紋分析窗 = nullptr;
  // 關閉功能(1): back to the menu. The menu owns the one Click handler of all three close buttons.
  Image* 關閉功能 = nullptr;

 private:
  void 手相分析窗_MouseMove();
  void 手相功能_Click(int index);
  void 手相功能_MouseMove(int index);

  // The family of the tabs, one row per tab (手相功能(0), (1), (2)): its label, the sub-panel it brings out and the
  // control of 手相解說窗 that explains what the sub-panel shows. The tab switch and the colour reset go through it;
  // 手相功能(10) is no tab. Read afresh from the controls, which the explanation panel makes after this section.
  struct Tab {
    Label* label;
    QWidget* subPanel;
    QWidget* explanation;
  };
  std::array<Tab, 3> tabs() const;

  主視窗* window_;
};

}  // namespace tk
