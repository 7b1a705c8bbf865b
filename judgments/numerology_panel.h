#pragma once
// 理數判斷窗: the numerology\ of\ one\ grid:\ a\ verdict,\ a\ title\ and\ a\ text\ for\ each\ number\ from\ 1\ to\ 81.
#include "judgments/judgment_panel.h"

namespace tk {

class NumerologyPanel : public JudgmentPanel {
  Q_OBJECT

 public:
  explicit NumerologyPanel(主視窗* window);

 private:
  void 理數之判斷_Click();
};

}  // namespace tk
