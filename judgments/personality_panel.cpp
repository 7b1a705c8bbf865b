#include "judgments/personality_panel.h"

#include "app/main_window.h"
#include "names/name_panel.h"

namespace tk {

PersonalityPanel::PersonalityPanel(主視窗* window) : JudgmentPanel(window, QStringLiteral("性格判斷窗")) {
  // The button stands on the name section; its work is this panel's.
  connect(window->姓名分析窗->性格之判斷, &Control::Click, this, &PersonalityPanel::性格之判斷_Click);
}

void PersonalityPanel::性格之判斷_Click() { 開啟判斷窗(600, {}); }

}  // namespace tk
