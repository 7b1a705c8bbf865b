/*
 * Lays eight picture-less hotspots over the drawing's columns and turns pointer moves into text.
 * One index joins a hotspot, its size and its row of 指甲類型表, so the three must keep the same order.
 */
#include "hand/nail_panel.h"

#include "app/main_window.h"
#include "hand/hand_explanation_panel.h"
#include "hand/tables/nail_type_table.h"
#include "platform/builders.h"

namespace tk {

NailPanel::NailPanel(QWidget* container, 主視窗* window)
    : HandTab(container, window, QStringLiteral("指甲分析窗"), {150, 1320, 10515, 3585}, Backdrop::Drawing) {
  connect(this, &Control::MouseMove, this, &NailPanel::指甲分析窗_MouseMove);

  // The dividers of the drawing's columns and the rule under them, where the drawing has them too.
  for (int i = 0; i < 7; ++i) {
    // Divider i closes column i: 1320 for i = 0, 9240 for i = 6, and the eighth column runs on
    // from there to the panel's edge.
    const double x = 1320.0 * (i + 1);
    new Line(this, QStringLiteral("指甲分隔線"), i, x, 0, x, 2400, 2, palette::kDesignRed);
  }
  new Line(this, QStringLiteral("指甲分隔線"), 7, 0, 2400, 10515, 2400, 2, palette::kDesignRed);

  const struct {
    double width, height;
  } sizes[] = {{825, 2130}, {840, 2130}, {930, 2190}, {795, 2010}, {915, 2040}, {765, 2145}, {885, 2205}, {870, 2145}};
  for (int i = 0; i < 8; ++i) {
    指甲選擇[i] = makeImage(this, QStringLiteral("指甲選擇"), i,
                            {240.0 + 1320 * i, 120, sizes[i].width, sizes[i].height}, QString());
    // i is captured by value, since the loop is long over when the pointer arrives.
    connect(指甲選擇[i], &Control::MouseMove, this, [this, i] { 指甲選擇_MouseMove(i); });
  }

  指甲性格 = makeLabel(this, QStringLiteral("指甲性格"), -1, {240, 2640, 15, 15}, designFont(標楷體, 15.75),
                       QStringLiteral("解說"), {.linePitch = kSummaryPitch});
}

void NailPanel::指甲分析窗_MouseMove() { 指甲性格->setCaption(QString()); }

void NailPanel::指甲選擇_MouseMove(int index) {
  window_->手相解說窗->showNailText();
  指甲性格->setCaption(指甲性格文字(指甲類型表()[index]));
}

}  // namespace tk
