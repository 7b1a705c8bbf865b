#include "names/name_panel.h"

#include "app/feature_menu.h"
#include "app/main_window.h"
#include "app/settings_panel.h"
#include "names/tables/grids.h"
#include "platform/builders.h"

namespace tk {

namespace {

// The judgment buttons, top to bottom, all at Left 8880 and 1395 × 330: the design's name of the control, its
// member, its Top, and the names of its two picture stores (hidden below the visible area, the black ones at Left
// 9000 and the red ones at Left 7440, at the store Top).
const struct {
  const char16_t* name;
  Image* NamePanel::*member;
  double top;
  const char16_t* normal;
  const char16_t* hover;
  double storeTop;
} kJudgmentButtons[] = {
    {u"性格之判斷", &NamePanel::性格之判斷, 960, u"選一黑", u"選一紅", 5280},
    {u"理數之判斷", &NamePanel::理數之判斷, 1920, u"選二黑", u"選二紅", 5640},
    {u"三才之判斷", &NamePanel::三才之判斷, 2880, u"選三黑", u"選三紅", 6000},
    {u"數理靈動紐", &NamePanel::數理靈動紐, 3840, u"選四黑", u"選四紅", 6360},
};

// The marker's ellipse rings a judgment button when the marker stands this far above the button's Top.
constexpr double kMarkerAboveButton = 360;

}  // namespace

NamePanel::NamePanel(主視窗* window)
    : PicturePanel(window, QStringLiteral("姓名分析窗"), -1, {240, 240, 10800, 5175}), window_(window) {
  setBackColor(palette::kPanelYellow);
  hide();
  connect(this, &Control::MouseMove, this, &NamePanel::姓名分析窗_MouseMove);
  createSection();
  createEntryArea();
  createOwnCharacters();
  // The cover goes on top last: it hides the judgment buttons and their marker until a name is entered.
  遮掩二->raise();
}

void NamePanel::createSection() {
  createDecoration();
  createStores();
  createButtons();
  createRings();

  // 所選性別 lives in two hidden option buttons.
  for (int i = 0; i < 2; ++i) {
    性別[i] = makeOptionButton(this, QStringLiteral("性別"), i, {1800, 120.0 + 240 * i, 615, 255}, font(),
                               i == 0 ? QStringLiteral("男") : QStringLiteral("女"));
    性別[i]->hide();
    connect(性別[i], &OptionButton::Click, this, [this, i] { 性別_Click(i); });
  }

  // The inner panels: the entry area, the user's own characters, the cover.
  姓名分析 = makePanel(this, QStringLiteral("姓名分析"), -1, {2640, 150, 5930, 4875}, palette::kPanelYellow);
  姓名分析->hide();
  自訂文字 = makePanel(this, QStringLiteral("自訂文字"), -1, {2520, 240, 5895, 4750}, palette::kPanelYellow);
  自訂文字->hide();
  遮掩二 = makePanel(this, QStringLiteral("遮掩二"), -1, {8640, 600, 2025, 3855}, palette::kPanelYellow);
}

void NamePanel::createDecoration() {
  new Shape(this, QStringLiteral("Shape1"), -1, {120, 120, 10575, 4935},
            {.borderWidth = 3, .borderColor = palette::kDesignRed});
  const int corners[][2] = {{240, 120}, {120, 240}, {120, 4800}, {240, 4920}, {10560, 4800}, {10440, 4920}};
  for (int i = 0; i < 6; ++i) {
    new Shape(this, QStringLiteral("Shape5"), i, {double(corners[i][0]), double(corners[i][1]), 135, 135},
              {.borderWidth = 2, .borderColor = palette::kDesignRed});
  }
  new Line(this, QStringLiteral("主切線"), 0, 2280, 120, 2280, 5040, 3, palette::kDesignRed);
}

void NamePanel::createStores() {
  // Hidden below the visible area.
  男圖暗 = makeStore(this, QStringLiteral("男圖暗"), -1, {0, 5400, 870, 330});
  男圖亮 = makeStore(this, QStringLiteral("男圖亮"), -1, {900, 5400, 870, 330});
  女圖暗 = makeStore(this, QStringLiteral("女圖暗"), -1, {1800, 5400, 870, 330});
  女圖亮 = makeStore(this, QStringLiteral("女圖亮"), -1, {2700, 5400, 870, 330});
  judgmentButtons_.resize(std::size(kJudgmentButtons));
  for (std::size_t i = 0; i < judgmentButtons_.size(); ++i) {
    const auto& design = kJudgmentButtons[i];
    judgmentButtons_[i].normal =
        makeStore(this, QString::fromUtf16(design.normal), -1, {9000, design.storeTop, 1395, 330});
  }
  for (std::size_t i = 0; i < judgmentButtons_.size(); ++i) {
    const auto& design = kJudgmentButtons[i];
    judgmentButtons_[i].hover =
        makeStore(this, QString::fromUtf16(design.hover), -1, {7440, design.storeTop, 1395, 330});
  }
  新增圖黑 = makeStore(this, QStringLiteral("新增圖黑"), -1, {5760, 5760, 1395, 330});
  新增圖紅 = makeStore(this, QStringLiteral("新增圖紅"), -1, {5760, 6120, 1395, 330});
  說明圖黑 = makeStore(this, QStringLiteral("說明圖黑"), -1, {7200, 5760, 1395, 315});
  說明圖紅 = makeStore(this, QStringLiteral("說明圖紅"), -1, {7200, 6120, 1395, 315});
}

void NamePanel::createButtons() {
  for (int i = 0; i < 2; ++i) {
    男女選項[i] = makeImage(this, QStringLiteral("男女選項"), i, {720, i == 0 ? 720.0 : 1560.0, 870, 330},
                            i == 0 ? 男圖暗->Picture() : 女圖暗->Picture());
    connect(男女選項[i], &Control::Click, this, [this, i] { 男女選項_Click(i); });
    connect(男女選項[i], &Control::MouseMove, this, [this, i] { 男女選項_MouseMove(i); });
  }
  新增功能 = makeImage(this, QStringLiteral("新增功能"), -1, {480, 3240, 1395, 330}, 新增圖黑->Picture());
  connect(新增功能, &Control::Click, this, &NamePanel::新增功能_Click);
  connect(新增功能, &Control::MouseMove, this, &NamePanel::新增功能_MouseMove);
  // The judgment buttons' clicks are the judgment panels' own.
  for (std::size_t i = 0; i < judgmentButtons_.size(); ++i) {
    const auto& design = kJudgmentButtons[i];
    JudgmentButton& row = judgmentButtons_[i];
    row.button =
        makeImage(this, QString::fromUtf16(design.name), -1, {8880, design.top, 1395, 330}, row.normal->Picture());
    this->*design.member = row.button;
    connect(row.button, &Control::MouseMove, this, [this, i] { judgmentButton_MouseMove(i); });
  }
  關閉功能 = makeImage(this, QStringLiteral("關閉功能"), 0, {10320, 180, 315, 315}, QStringLiteral("關閉功能"),
                       PictureSize::Stretched);
  connect(關閉功能, &Control::Click, this, [this] { window_->功能選項窗->關閉功能_Click(0); });
}

void NamePanel::createRings() {
  // The rings lie above the buttons they surround. The sex ring, without handlers, swallows every pointer event
  // there: the chosen sex cannot be chosen again. The marker of the judgment shown only marks it: a click on the
  // ringed button judges the name as it stands now.
  男女選框 = makeImage(this, QStringLiteral("男女選框"), -1, {240, 360, 1980, 1080}, QStringLiteral("男女選框"));
  男女選框->hide();
  查詢外框 = makeImage(this, QStringLiteral("查詢外框"), -1, {8640, 600, 1980, 1080}, QStringLiteral("男女選框"));
  查詢外框->setAttribute(Qt::WA_TransparentForMouseEvents);
  查詢外框->hide();
}

void NamePanel::收起判斷窗() {
  hideJudgments();
  window_->設定視窗->hide();
}

void NamePanel::hideJudgments() {
  hideMarker();
  for (const JudgmentButton& row : judgmentButtons_) row.panel->hide();
}

void NamePanel::hideMarker() { 查詢外框->hide(); }

void NamePanel::重設判斷鈕(const Image* clicked) {
  window_->設定視窗->hide();
  restoreJudgmentButtons();
  window_->功能選項窗->restoreSettingsButton();
  查詢外框->setTop(clicked->Top() - kMarkerAboveButton);
  查詢外框->show();
}

void NamePanel::addJudgmentPanel(const Image* button, PicturePanel* panel) {
  for (JudgmentButton& row : judgmentButtons_) {
    if (row.button == button) row.panel = panel;
  }
}

void NamePanel::restoreJudgmentButtons() {
  for (const JudgmentButton& row : judgmentButtons_) row.button->setPicture(row.normal->Picture());
}

void NamePanel::男女選項_Click(int index) {
  // Each assignment raises the box's Change, which runs to its end before the next one.
  字[0]->setText(佔位字);
  字[1]->setText(QString());
  字[2]->setText(QString());
  字[3]->setText(QString());
  收起判斷窗();
  性別[index]->setValue(true);  // raises 性別_Click(index)
  自訂文字->hide();
  // A new name begins with the surname: the first character typed after a sex click goes into 字(1), whatever box
  // the reset's own focus moves (or the earlier name) left the focus in.
  字[1]->setFocus(Qt::OtherFocusReason);
}

void NamePanel::性別_Click(int index) {
  if (index == 0) {
    男女選項[0]->setPicture(男圖亮->Picture());
    男女選項[1]->setPicture(女圖暗->Picture());
    男女選框->setTop(360);
  } else {
    男女選項[0]->setPicture(男圖暗->Picture());
    男女選項[1]->setPicture(女圖亮->Picture());
    男女選框->setTop(1200);
  }
  男女選框->show();
  姓名分析->show();
}

void NamePanel::男女選項_MouseMove(int index) {
  男女選項[0]->setPicture(男圖暗->Picture());
  男女選項[1]->setPicture(女圖暗->Picture());
  男女選項[index]->setPicture(index == 0 ? 男圖亮->Picture() : 女圖亮->Picture());
}

void NamePanel::judgmentButton_MouseMove(std::size_t row) {
  judgmentButtons_[row].button->setPicture(judgmentButtons_[row].hover->Picture());
}

void NamePanel::新增功能_MouseMove() { 新增功能->setPicture(新增圖紅->Picture()); }

void NamePanel::姓名分析窗_MouseMove() {
  男女選項[0]->setPicture(男圖暗->Picture());
  男女選項[1]->setPicture(女圖暗->Picture());
  restoreJudgmentButtons();
  新增功能->setPicture(新增圖黑->Picture());
}

}  // namespace tk
