#include "judgments/spirit_panel.h"

#include "app/main_window.h"
#include "names/name_panel.h"

namespace tk {

SpiritPanel::SpiritPanel(主視窗* window) : JudgmentPanel(window, QStringLiteral("數理靈動窗")) {
  // The button stands on the name section; its work is this panel's.
  connect(window->姓名分析窗->數理靈動紐, &Control::Click, this, &SpiritPanel::數理靈動紐_Click);
}

void SpiritPanel::數理靈動紐_Click() { 開啟判斷窗(3480, {}); }

}  // namespace tk
