#include "app/settings_panel.h"

#include "app/help_window.h"
#include "app/main_window.h"
#include "app/web_links.h"
#include "names/name_panel.h"
#include "platform/builders.h"

namespace tk {

namespace {

const QString kOpenRaised = QStringLiteral("開啟網頁");

}  // namespace

void 三態圖鈕::buttonMoved(Image* button) const {
  if (button->Tag().toInt() != 0) return;
  button->setPicture(懸停圖->Picture());
  button->setTag(QStringLiteral("1"));
}

void 三態圖鈕::containerMoved(Image* button) const {
  if (button->Tag().toInt() != 1) return;
  button->setPicture(正常圖->Picture());
  button->setTag(QStringLiteral("0"));
}

void 三態圖鈕::buttonPressed(Image* button) const { button->setPicture(按下圖->Picture()); }

SettingsPanel::SettingsPanel(主視窗* window)
    : PicturePanel(window, QStringLiteral("設定視窗"), -1, {7680, 5280, 3735, 2655}), window_(window) {
  setBackColor(palette::kSettingsGreen);
  hide();
  connect(this, &Control::MouseMove, this, &SettingsPanel::設定視窗_MouseMove);

  使用說明 = makeCommandButton(this, QStringLiteral("使用說明"), -1, {1320, 2040, 975, 375}, designFont(新細明體, 9),
                               QStringLiteral("使用說明"));
  connect(使用說明, &CommandButton::Click, this, &SettingsPanel::使用說明_Click);

  // The chooser: its background draws all three choices with red-filled circles and the open button sunken; the
  // overlays with empty circles cover every choice but the chosen one, and the raised open button covers the
  // sunken one.
  Picture1 = makePanel(this, QStringLiteral("Picture1"), -1, {240, 240, 3405, 1095}, palette::kSettingsGreen);
  Image2 = makeImage(Picture1, QStringLiteral("Image2"), 2, {0, 0, 3330, 1095}, QStringLiteral("Image2(2)"));

  const double choiceTops[3] = {90, 360, 630};
  const double choiceWidths[3] = {1590, 1590, 1500};
  for (int i = 2; i >= 0; --i) {
    網頁選擇[i] = makeImage(Picture1, QStringLiteral("網頁選擇"), i, {240, choiceTops[i], choiceWidths[i], 255},
                            QStringLiteral("網頁選擇(%1)").arg(i));
    connect(網頁選擇[i], &Control::Click, this, [this, i] { 網頁選擇_Click(i); });
  }
  網頁選擇[0]->hide();

  開啟網頁 = makeImage(Picture1, QStringLiteral("開啟網頁"), -1, {2070, 135, 1005, 720}, kOpenRaised);
  開啟網頁->setTag(QStringLiteral("0"));
  connect(開啟網頁, &Control::MouseDown, this, &SettingsPanel::開啟網頁_MouseDown);
  connect(開啟網頁, &Control::MouseUp, this, &SettingsPanel::開啟網頁_MouseUp);

  離開 = makeImage(this, QStringLiteral("離開"), -1, {2430, 1440, 1005, 975}, QStringLiteral("小離開(0)"));
  離開->setTag(QStringLiteral("0"));
  connect(離開, &Control::MouseMove, this, &SettingsPanel::離開_MouseMove);
  connect(離開, &Control::MouseDown, this, &SettingsPanel::離開_MouseDown);

  // The stores lie beyond the panel's right edge in the design; hidden, they only hold the three looks.
  const double storeTops[3] = {2520, 1320, 240};
  for (int i = 0; i < 3; ++i) 小離開[i] = makeStore(this, QStringLiteral("小離開"), i, {3960, storeTops[i], 1005, 975});

  // Label1(2) is the shadow, so it is made first and lies beneath Label1(0).
  const struct {
    int index;
    double left, top;
    QColor colour;
  } versions[] = {{2, 375, 2100, palette::kLinkGrey}, {0, 360, 2085, QColor(0, 0, 255)}};
  for (const auto& v : versions) {
    Label1[v.index] =
        makeLabel(this, QStringLiteral("Label1"), v.index, {v.left, v.top, 600, 240},
                  designFont(新細明體, 12, FontWeight::Bold), QStringLiteral("v1.3 版"), {.foreColor = v.colour});
  }
}

三態圖鈕 SettingsPanel::離開圖組() const { return {小離開[0], 小離開[1], 小離開[2]}; }

void SettingsPanel::設定視窗_MouseMove() { 離開圖組().containerMoved(離開); }

void SettingsPanel::離開_MouseMove() { 離開圖組().buttonMoved(離開); }

void SettingsPanel::離開_MouseDown() {
  離開圖組().buttonPressed(離開);
  // The panel closes on the press; the pressed look stays on the hidden button until the panel's background is
  // crossed again after reopening.
  hide();
  window_->姓名分析窗->hideMarker();
}

void SettingsPanel::網頁選擇_Click(int index) {
  for (Image* choice : 網頁選擇) choice->show();
  網頁選擇[index]->hide();
  開啟網頁->setTag(QString::number(index));
}

void SettingsPanel::開啟網頁_MouseDown() {
  // Hiding the button on its own press would lose the release that opens the page; showing no picture instead
  // lets the background's sunken button show through, and the button still receives the release.
  開啟網頁->setPicture(QString());
}

void SettingsPanel::開啟網頁_MouseUp() {
  const QString& site = window_->services().siteAddress;
  const int chosen = 開啟網頁->Tag().toInt();
  if (chosen == 0) 開啟網頁於瀏覽器(window_, 繁體中文網網址(site));
  if (chosen == 1) 開啟網頁於瀏覽器(window_, 問題留言版網址(site));
  if (chosen == 2) 開啟網頁於瀏覽器(window_, site);
  開啟網頁->setPicture(kOpenRaised);
}

void SettingsPanel::使用說明_Click() {
  window_->hide();
  if (!window_->說明) {
    window_->說明 = new 說明視窗(window_);
    window_->說明->Load();
  }
  window_->說明->show();
}

}  // namespace tk
