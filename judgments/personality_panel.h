#pragma once
// 性格判斷窗: the
// personality\ judgment:\ texts\ chosen\ by\ 人格,\ the\ sex\ and,\ for\ women,\ the\ element\ of\ 天格.
#include "judgments/judgment_panel.h"

namespace tk {

class PersonalityPanel : public JudgmentPanel {
  Q_OBJECT

 public:
  explicit PersonalityPanel(主視窗* window);

 private:
  void 性格之判斷_Click();
};

}  // namespace tk
