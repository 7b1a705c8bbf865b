#pragma once
// 性格判斷窗: the personality judgment: above the divider the text of 人格's last digit, below it the text of the sex
// and 人格 (for a woman also of whether 天格's element is 水). The 36 texts are pictures; the judgment only chooses
// which of them are visible.
#include <array>

#include "judgments/judgment_panel.h"
#include "platform/image.h"

namespace tk {

class PersonalityPanel : public JudgmentPanel {
  Q_OBJECT

 public:
  explicit PersonalityPanel(主視窗* window);

  // The three arrays of text pictures, back to front. Element 0 of each is a picture-less image that nothing shows;
  // the texts are the elements from 1 up.
  std::array<Image*, 11> 性格圖{};
  std::array<Image*, 14> 男性格圖{};
  std::array<Image*, 14> 女性格圖{};

 private:
  void 性格之判斷_Click();

  // The opening's first step: every text hidden, each array in ascending order.
  void hideTexts();
  // The judgment, on what the name section shows at the click: the digit text, then the man's or the woman's.
  void judge();
  void 性格尾數表();
  void 男性格表();
  void 女性格表();
  void 天水替換();
};

}  // namespace tk
