#include "app/feature_menu.h"

#include "app/main_window.h"
#include "app/settings_panel.h"
#include "app/web_links.h"
#include "hand/fingerprint_reading_panel.h"
#include "hand/hand_explanation_panel.h"
#include "hand/hand_panel.h"
#include "names/name_panel.h"
#include "panels/frames.h"
#include "platform/builders.h"

namespace tk {

namespace {

// The link label must end inside the upper frame, clear of its lower-right corner squares (from 10440 on).
constexpr int kLinkRightLimit = 10380;

}  // namespace

FeatureMenu::FeatureMenu(主視窗* window)
    : PicturePanel(window, QStringLiteral("功能選項窗"), -1, {240, 240, 10800, 8175}), window_(window) {
  setBackColor(palette::kPanelYellow);
  connect(this, &Control::MouseMove, this, &FeatureMenu::功能選項窗_MouseMove);

  // The two red frames and the corner squares of the upper one.
  const Shape::Look frame{.borderWidth = 3, .borderColor = palette::kDesignRed};
  new Shape(this, QStringLiteral("Shape7"), -1, {120, 120, 10575, 2295}, frame);
  new Shape(this, QStringLiteral("Shape9"), -1, {120, 2640, 10575, 5415}, frame);
  const struct {
    int index, left, top;
  } corners[] = {{16, 10560, 2160}, {17, 120, 2160},   {19, 240, 120},
                 {20, 240, 2280},   {21, 10440, 2280}, {23, 120, 240}};
  for (const auto& c : corners) {
    new Shape(this, QStringLiteral("Shape5"), c.index, {double(c.left), double(c.top), 135, 135},
              {.borderWidth = 2, .borderColor = palette::kDesignRed});
  }

  Image11 = makeImage(this, QStringLiteral("Image11"), -1, {2880, 3000, 7395, 4665}, QStringLiteral("Image11"));

  const QFont entryFont = designFont(新細明體, 15.75, FontWeight::Bold);
  Label4 =
      makeLabel(this, QStringLiteral("Label4"), -1, {480, 3000, 15, 15}, entryFont, QStringLiteral("影響人生比例"));

  const struct {
    int left;
    const char16_t* caption;
  } entries[] = {{720, u"Kelvora"}, {3120, u"手相吉凶分析"}, {5520, u"生肖刑害表"}, {7800, u"星座配對表"}};
  for (int i = 0; i < 4; ++i) {
    功能選項[i] = makeLabel(this, QStringLiteral("功能選項"), i, {double(entries[i].left), 720, 15, 15}, entryFont,
                            QString::fromUtf16(entries[i].caption));
    connect(功能選項[i], &Control::Click, this, [this, i] { 功能選項_Click(i); });
    connect(功能選項[i], &Control::MouseMove, this, [this, i] { 功能選項_MouseMove(i); });
  }
  // Entries 2 and 3 are hidden in the design and nothing shows them.
  功能選項[2]->hide();
  功能選項[3]->hide();

  說明設定 = makeImage(this, QStringLiteral("說明設定"), -1, {720, 1560, 1395, 315}, QStringLiteral("說明圖黑"));
  connect(說明設定, &Control::Click, this, &FeatureMenu::說明設定_Click);
  connect(說明設定, &Control::MouseMove, this, &FeatureMenu::說明設定_MouseMove);

  // The window's default font: the system font of a Traditional Chinese desktop, 新細明體 9 pt.
  官網 = makeLabel(this, QStringLiteral("官網"), -1, {7680, 2160, 15, 15}, designFont(新細明體, 9),
                   QStringLiteral("更多軟體請至 ") + window->services().siteAddress, {.foreColor = palette::kLinkGrey});
  // A long site address would run past the frame: the label then ends at the frame instead of starting at 7680.
  if (官網->Left() + 官網->Width() > kLinkRightLimit) 官網->setLeft(kLinkRightLimit - 官網->Width());
  connect(官網, &Control::MouseMove, this, &FeatureMenu::官網_MouseMove);
  connect(官網, &Control::MouseUp, this, &FeatureMenu::官網_MouseUp);

  關閉功能 = makeImage(this, QStringLiteral("關閉功能"), 2, {10320, 180, 315, 315}, QStringLiteral("關閉功能"),
                       PictureSize::Stretched);
  connect(關閉功能, &Control::Click, this, [this] { 關閉功能_Click(2); });
}

void FeatureMenu::功能選項窗_MouseMove() {
  window_->建立其餘面板();
  for (Label* entry : 功能選項) {
    if (entry->ForeColor() != palette::kText) entry->setForeColor(palette::kText);
  }
  restoreSettingsButton();
  if (官網->ForeColor() != palette::kLinkGrey) 官網->setForeColor(palette::kLinkGrey);
}

void FeatureMenu::功能選項_Click(int index) {
  window_->建立其餘面板();
  // Not 收起判斷窗: the settings panel goes first, and the hand section's explanation and both sections follow.
  window_->設定視窗->hide();
  window_->姓名分析窗->hideJudgments();
  for (QWidget* panel :
       std::initializer_list<QWidget*>{window_->手相解說窗, window_->姓名分析窗, window_->手相分析窗}) {
    panel->hide();
  }
  if (index == 0) window_->姓名分析窗->show();
  if (index == 1) window_->手相分析窗->show();
  hide();
}

void FeatureMenu::restoreSettingsButton() { 說明設定->setPicture(window_->姓名分析窗->說明圖黑->Picture()); }

void FeatureMenu::功能選項_MouseMove(int index) { 功能選項[index]->setForeColor(palette::kDesignRed); }

void FeatureMenu::說明設定_Click() {
  window_->建立其餘面板();
  繪製外框(window_->設定視窗, 外框樣式::藍框);
  window_->設定視窗->raise();
  window_->設定視窗->show();
}

void FeatureMenu::說明設定_MouseMove() {
  window_->建立其餘面板();
  說明設定->setPicture(window_->姓名分析窗->說明圖紅->Picture());
}

void FeatureMenu::官網_MouseMove() { 官網->setForeColor(palette::kDesignRed); }

void FeatureMenu::官網_MouseUp() { 開啟網頁於瀏覽器(window_, window_->services().siteAddress); }

void FeatureMenu::關閉功能_Click(int index) {
  show();
  raise();
  if (index == 0) {
    window_->姓名分析窗->收起判斷窗();
    window_->姓名分析窗->hide();
  } else if (index == 1) {
    window_->手相分析窗->hide();
    window_->手相解說窗->hide();
    window_->指紋解說窗->hide();
  } else if (index == 2) {
    window_->結束程式();
  }
}

}  // namespace tk
