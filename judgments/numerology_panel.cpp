#include "judgments/numerology_panel.h"

#include "app/main_window.h"
#include "names/name_panel.h"

namespace tk {

NumerologyPanel::NumerologyPanel(主視窗* window) : JudgmentPanel(window, QStringLiteral("理數判斷窗")) {
  // The button stands on the name section; its work is this panel's.
  connect(window->姓名分析窗->理數之判斷, &Control::Click, this, &NumerologyPanel::理數之判斷_Click);
}

void NumerologyPanel::理數之判斷_Click() { 開啟判斷窗(1560, {}); }

}  // namespace tk
