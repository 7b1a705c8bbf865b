/*
 * Enters a judgment panel with the name section and runs the shared opening, with the button's own
 * work between its steps.
 */
#include "judgments/judgment_panel.h"

#include "app/main_window.h"
#include "names/name_panel.h"
#include "panels/frames.h"

namespace tk {

JudgmentPanel::JudgmentPanel(主視窗* window, const QString& name, const Image* button)
    : ResultPanel(window, name), window_(window), button_(button) {
  window->姓名分析窗->addJudgmentPanel(button, this);
}

void JudgmentPanel::開啟判斷窗(const OwnWork& work) {
  window_->姓名分析窗->重設判斷鈕(button_);
  // A part left out is an empty std::function, and calling one would throw.
  if (work.beforeFront) work.beforeFront();
  raise();
  繪製外框(this, 外框樣式::暗框);
  if (work.afterFrame) work.afterFrame();
  show();
  if (work.afterShown) work.afterShown();
}

}  // namespace tk
