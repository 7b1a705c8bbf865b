/*
 * Creates the four judgment panels through one helper, so that they share a rectangle, a colour
 * and the hidden start.
 */
#include "judgments/judgment_panels.h"

#include "app/main_window.h"

namespace tk {

namespace {

PicturePanel* createJudgmentPanel(主視窗* window, const QString& name) {
  auto* panel = new PicturePanel(window, name);
  panel->setTwipsGeometry(240, 5640, 11415, 3375);
  panel->setBackColor(QColor(255, 250, 177));
  // Qt shows a child along with its window unless the child was hidden explicitly.
  panel->hide();
  return panel;
}

}  // namespace

void createJudgmentPanels(主視窗* window) {
  window->性格判斷窗 = createJudgmentPanel(window, QStringLiteral("性格判斷窗"));
  window->理數判斷窗 = createJudgmentPanel(window, QStringLiteral("理數判斷窗"));
  window->三才分析窗 = createJudgmentPanel(window, QStringLiteral("三才分析窗"));
  window->數理靈動窗 = createJudgmentPanel(window, QStringLiteral("數理靈動窗"));
}

}  // namespace tk
