#pragma once
// 三才分析窗: the three-talent\ judgment:\ a\ verdict\ and\ a\ text\ for\ the\ elements\ of\ 天格,\ 人格\ and\ 地格.
#include "judgments/judgment_panel.h"

namespace tk {

class ThreeTalentPanel : public JudgmentPanel {
  Q_OBJECT

 public:
  explicit ThreeTalentPanel(主視窗* window);

 private:
  void 三才之判斷_Click();
};

}  // namespace tk
