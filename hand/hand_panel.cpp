/*
 * Builds the hand-reading section and switches its tabs. The constructor makes the frame, the tab
 * labels, the three sub-panels and the close button, in that stacking order. A tab click goes
 * through the rows of tabs(), which tie a label to its sub-panel and its explanation: the rows are
 * hidden first, then the clicked label's row is brought out. Pointer moves over a label or the
 * bare surface change the label colours.
 */
#include "hand/hand_panel.h"

#include "app/feature_menu.h"
#include "app/main_window.h"
#include "hand/fingerprint_panel.h"
#include "hand/fingerprint_reading_panel.h"
#include "hand/hand_explanation_panel.h"
#include "hand/hand_shape_panel.h"
#include "hand/nail_panel.h"
#include "platform/builders.h"

namespace tk {

HandPanel::HandPanel(主視窗* window)
    : PicturePanel(window, QStringLiteral("手相分析窗"), -1, {240, 240, 10800, 5295}), window_(window) {
  setBackColor(palette::kPanelYellow);
  hide();
  connect(this, &Control::MouseMove, this, &HandPanel::手相分析窗_MouseMove);

  // The red frame, the rule between the tab row and the sub-panels, and the corner squares, in pairs at the three
  // corners that the close button leaves free.
  new Shape(this, QStringLiteral("手相分析框"), -1, {120, 120, 10575, 5055},
            {.borderWidth = 3, .borderColor = palette::kDesignRed});
  new Line(this, QStringLiteral("手相分隔線"), -1, 120, 1290, 10680, 1290, 3, palette::kDesignRed);
  const int corners[][2] = {{240, 120}, {120, 240}, {120, 4920}, {240, 5040}, {10560, 4920}, {10440, 5040}};
  for (int i = 0; i < 6; ++i) {
    new Shape(this, QStringLiteral("手相角框"), i, {double(corners[i][0]), double(corners[i][1]), 135, 135},
              {.borderWidth = 2, .borderColor = palette::kDesignRed});
  }

  // Made before the tabs, so that it lies behind their labels.
  手相功能圖 = makeImage(this, QStringLiteral("手相功能圖"), -1, {4080, 240, 1980, 960}, QStringLiteral("手相功能圖"),
                         PictureSize::Stretched);
  手相功能圖->hide();

  const QFont tabFont = designFont(新細明體, 15.75, FontWeight::Bold);
  const struct {
    int index, left;
    const char16_t* caption;
  } tabs[] = {{0, 720, u"手形分析"}, {1, 2520, u"指甲分析"}, {2, 4320, u"指紋分析"}, {10, 8640, u"手指分析"}};
  for (const auto& tab : tabs) {
    // Copied so that the lambdas capture the number by value. It is also the array position, so
    // elements 3 to 9 stay null.
    const int i = tab.index;
    手相功能[i] = makeLabel(this, QStringLiteral("手相功能"), i, {double(tab.left), 540, 1320, 315}, tabFont,
                            QString::fromUtf16(tab.caption));
    connect(手相功能[i], &Control::Click, this, [this, i] { 手相功能_Click(i); });
    connect(手相功能[i], &Control::MouseMove, this, [this, i] { 手相功能_MouseMove(i); });
  }
  手相功能[10]->hide();

  手形分析窗 = new HandShapePanel(this, window);
  指甲分析窗 = new NailPanel(this, window);
  指紋分析窗 = new FingerprintPanel(this, window);

  關閉功能 = makeImage(this, QStringLiteral("關閉功能"), 1, {10320, 180, 315, 315}, QStringLiteral("關閉功能"),
                       PictureSize::Stretched);
  connect(關閉功能, &Control::Click, this, [this] { window_->功能選項窗->關閉功能_Click(1); });
}

std::array<HandPanel::Tab, 3> HandPanel::tabs() const {
  // Members are read through this pointer, so the constructor must not call tabs(): the
  // explanation panel is made later.
  const HandExplanationPanel* 解說窗 = window_->手相解說窗;
  return {{{手相功能[0], 手形分析窗, 解說窗->手相解說},
           {手相功能[1], 指甲分析窗, 解說窗->指甲解說},
           {手相功能[2], 指紋分析窗, 解說窗->指紋解說}}};
}

void HandPanel::手相分析窗_MouseMove() {
  for (const Tab& tab : tabs()) {
    if (tab.label->ForeColor() != palette::kText) tab.label->setForeColor(palette::kText);
  }
}

void HandPanel::手相功能_Click(int index) {
  HandExplanationPanel* 解說窗 = window_->手相解說窗;
  const std::array<Tab, 3> rows = tabs();
  // The explanation panel itself keeps its visibility: only the hovers show it, and closing the section hides it.
  for (const Tab& tab : rows) tab.subPanel->hide();
  解說窗->hideExplanations();
  // The reading belongs to the fingerprint tab. Its texts stay, and the next finger click there
  // shows it again if no finger of that hand is empty.
  window_->指紋解說窗->hide();
  if (手相功能圖->isHidden()) 手相功能圖->show();
  // Lefts of 720, 2520 and 4320 put the ring at 420, 2220 and 4020.
  手相功能圖->setLeft(手相功能[index]->Left() - 300);

  for (const Tab& tab : rows) {
    // Rows are matched by label, so 手相功能(10), which has no row, would bring out nothing.
    if (tab.label != 手相功能[index]) continue;
    tab.subPanel->show();
    tab.subPanel->raise();
    解說窗->bringOut(tab.explanation);
  }
}

// The other labels are not reset here: the gaps of 480 between the first three are the section's
// surface, whose handler turns them black.
void HandPanel::手相功能_MouseMove(int index) { 手相功能[index]->setForeColor(palette::kDesignRed); }

}  // namespace tk
