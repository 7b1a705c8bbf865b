#pragma once
// 數理靈動窗: the spirit\ of\ numbers:\ a\ bar\ chart\ of\ 27\ fortune\ attributes\ counted\ over\ the\ five\ grids.
#include "judgments/judgment_panel.h"

namespace tk {

class SpiritPanel : public JudgmentPanel {
  Q_OBJECT

 public:
  explicit SpiritPanel(主視窗* window);

 private:
  void 數理靈動紐_Click();
};

}  // namespace tk
