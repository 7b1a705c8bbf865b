#pragma once
// 三才分析窗: the three-talent judgment: a verdict and a text for the elements of 天格, 人格 and 地格, with the
// verdict and the three elements as pictures.
#include <array>

#include "judgments/judgment_panel.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/shape.h"

namespace tk {

class ThreeTalentPanel : public JudgmentPanel {
  Q_OBJECT

 public:
  explicit ThreeTalentPanel(主視窗* window);

  // Controls, back to front.
  Image* 吉凶狀況 = nullptr;
  std::array<Image*, 4> 三才A{};  // (1) 天, (2) 人, (3) 地; the design has no (0)
  Label* 三才解說 = nullptr;

  // Picture stores, hidden below the visible area.
  Image* 吉圖 = nullptr;
  Image* 半吉圖 = nullptr;
  Image* 大吉圖 = nullptr;
  Image* 凶圖 = nullptr;
  Image* 大凶圖 = nullptr;
  Image* 木圖 = nullptr;
  Image* 火圖 = nullptr;
  Image* 土圖 = nullptr;
  Image* 金圖 = nullptr;
  Image* 水圖 = nullptr;

  // The frame around the verdict, whose width follows the verdict's picture.
  Shape* 吉凶外框 = nullptr;

 private:
  void 三才之判斷_Click();
  // Reads the three elements off the name section and shows their row of 三才判斷表; a key the table lacks leaves
  // the panel as it is.
  void showJudgment();
};

}  // namespace tk
