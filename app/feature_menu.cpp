#include "app/feature_menu.h"

#include "app/frames.h"
#include "app/main_window.h"
#include "app/settings_panel.h"
#include "app/web_links.h"
#include "names/name_panel.h"

namespace tk {

namespace {

const QColor kRuleRed{192, 0, 0};
const QColor kHoverRed{192, 0, 0};
const QColor kEntryBlack{0, 0, 0};
const QColor kLinkGrey{128, 128, 128};

// The link label must end inside the upper frame, clear of its lower-right corner squares (from 10440 on).
constexpr int kLinkRightLimit = 10380;

}  // namespace

FeatureMenu::FeatureMenu(主視窗* window) : PicturePanel(window, QStringLiteral("功能選項窗")), window_(window) {
  setTwipsGeometry(240, 240, 10800, 8175);
  setBackColor(QColor(255, 250, 177));

  // Decoration: the two red frames and the corner squares of the upper one.
  addRectangleOutline(120, 120, 10575, 2295, 3, kRuleRed);   // Shape7
  addRectangleOutline(120, 2640, 10575, 5415, 3, kRuleRed);  // Shape9
  const int corners[][2] = {{10560, 2160}, {120, 2160}, {240, 120}, {240, 2280}, {10440, 2280}, {120, 240}};
  for (const auto& corner : corners) addRectangleOutline(corner[0], corner[1], 135, 135, 2, kRuleRed);  // Shape5

  Image11 = new Image(this, QStringLiteral("Image11"));
  Image11->setTwipsGeometry(2880, 3000, 7395, 4665);
  Image11->setPicture(QStringLiteral("Image11"));

  Label4 = new Label(this, QStringLiteral("Label4"));
  Label4->setDesignFont(QStringLiteral("新細明體"), 15.75, true);
  Label4->setAutoSize(true);
  Label4->setTwipsGeometry(480, 3000, 15, 15);
  Label4->setCaption(QStringLiteral("影響人生比例"));

  const struct {
    int left;
    const char16_t* caption;
  } entries[] = {{720, u"Kelvora"}, {3120, u"手相吉凶分析"}, {5520, u"生肖刑害表"}, {7800, u"星座配對表"}};
  for (int i = 0; i < 4; ++i) {
    功能選項[i] = new Label(this, QStringLiteral("功能選項"), i);
    功能選項[i]->setDesignFont(QStringLiteral("新細明體"), 15.75, true);
    功能選項[i]->setAutoSize(true);
    功能選項[i]->setTwipsGeometry(entries[i].left, 720, 15, 15);
    功能選項[i]->setCaption(QString::fromUtf16(entries[i].caption));
    connect(功能選項[i], &Control::Click, this, [this, i] { 功能選項_Click(i); });
    connect(功能選項[i], &Control::MouseMove, this, [this, i] { 功能選項_MouseMove(i); });
  }
  // Entries 2 and 3 are hidden in the design and nothing shows them.
  功能選項[2]->hide();
  功能選項[3]->hide();

  說明設定 = new Image(this, QStringLiteral("說明設定"));
  說明設定->setTwipsGeometry(720, 1560, 1395, 315);
  說明設定->setPicture(QStringLiteral("說明圖黑"));

  官網 = new Label(this, QStringLiteral("官網"));
  // The window's default font: the system font of a Traditional Chinese desktop, 新細明體 9 pt.
  官網->setDesignFont(QStringLiteral("新細明體"), 9);
  官網->setForeColor(kLinkGrey);
  官網->setAutoSize(true);
  官網->setTwipsGeometry(7680, 2160, 15, 15);
  官網->setCaption(QStringLiteral("更多軟體請至 ") + window->services().siteAddress);
  // A long site address would run past the frame: the label then ends at the frame instead of starting at 7680.
  if (官網->Left() + 官網->Width() > kLinkRightLimit) 官網->setLeft(kLinkRightLimit - 官網->Width());

  關閉功能 = new Image(this, QStringLiteral("關閉功能"), 2);
  關閉功能->setTwipsGeometry(10320, 180, 315, 315);
  關閉功能->setStretch(true);
  關閉功能->setPicture(QStringLiteral("關閉功能"));

  connect(說明設定, &Control::Click, this, [this] { 說明設定_Click(); });
  connect(說明設定, &Control::MouseMove, this, [this] { 說明設定_MouseMove(); });
  connect(官網, &Control::MouseMove, this, [this] { 官網_MouseMove(); });
  connect(官網, &Control::MouseUp, this, [this] { 官網_MouseUp(); });
  connect(關閉功能, &Control::Click, this, [this] { 關閉功能_Click(2); });
  connect(this, &Control::MouseMove, this, [this] { 功能選項窗_MouseMove(); });
}

void FeatureMenu::功能選項_Click(int index) {
  for (QWidget* panel : {static_cast<QWidget*>(window_->設定視窗), static_cast<QWidget*>(window_->姓名分析窗->查詢外框),
                         static_cast<QWidget*>(window_->數理靈動窗), static_cast<QWidget*>(window_->理數判斷窗),
                         static_cast<QWidget*>(window_->三才分析窗), static_cast<QWidget*>(window_->性格判斷窗),
                         static_cast<QWidget*>(window_->手相解說窗), static_cast<QWidget*>(window_->姓名分析窗),
                         static_cast<QWidget*>(window_->手相分析窗)}) {
    if (panel) panel->hide();
  }
  if (index == 0) window_->姓名分析窗->show();
  if (index == 1) window_->手相分析窗->show();
  hide();
}

void FeatureMenu::功能選項_MouseMove(int index) { 功能選項[index]->setForeColor(kHoverRed); }

void FeatureMenu::官網_MouseMove() { 官網->setForeColor(kHoverRed); }

void FeatureMenu::官網_MouseUp() { 開啟網頁於瀏覽器(window_, window_->services().siteAddress); }

void FeatureMenu::說明設定_Click() {
  繪製外框(window_->設定視窗, 外框樣式::藍框);
  window_->設定視窗->raise();
  window_->設定視窗->show();
}

void FeatureMenu::說明設定_MouseMove() { 說明設定->setPicture(window_->姓名分析窗->說明圖紅->Picture()); }

void FeatureMenu::功能選項窗_MouseMove() {
  for (Label* entry : 功能選項) {
    if (entry->ForeColor() != kEntryBlack) entry->setForeColor(kEntryBlack);
  }
  說明設定->setPicture(window_->姓名分析窗->說明圖黑->Picture());
  if (官網->ForeColor() != kLinkGrey) 官網->setForeColor(kLinkGrey);
}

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
