#include "judgments/three_talent_panel.h"

#include "app/main_window.h"
#include "names/name_panel.h"

namespace tk {

ThreeTalentPanel::ThreeTalentPanel(主視窗* window) : JudgmentPanel(window, QStringLiteral("三才分析窗")) {
  // The button stands on the name section; its work is this panel's.
  connect(window->姓名分析窗->三才之判斷, &Control::Click, this, &ThreeTalentPanel::三才之判斷_Click);
}

void ThreeTalentPanel::三才之判斷_Click() { 開啟判斷窗(2520, {}); }

}  // namespace tk
