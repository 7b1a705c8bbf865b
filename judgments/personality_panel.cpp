#include "judgments/personality_panel.h"

#include "app/main_window.h"
#include "judgments/tables/personality_table.h"
#include "names/name_panel.h"
#include "names/tables/caption_numbers.h"
#include "platform/builders.h"

namespace tk {

namespace {

bool 天格為水(const NamePanel* names) { return names->天三才->Caption() == QStringLiteral("水"); }

}  // namespace

PersonalityPanel::PersonalityPanel(主視窗* window)
    : JudgmentPanel(window, QStringLiteral("性格判斷窗"), window->姓名分析窗->性格之判斷) {
  // The button stands on the name section; its work is this panel's.
  connect(window->姓名分析窗->性格之判斷, &Control::Click, this, &PersonalityPanel::性格之判斷_Click);

  addInnerFrame(QStringLiteral("性格框A"));
  new Line(this, QStringLiteral("Line2"), 4, 120, 1680, 11280, 1680, 3, palette::kDesignRed);

  // The unused elements 0, hidden; the design draws them with a border, but nothing ever shows them.
  性格圖[0] = makeImage(this, QStringLiteral("性格圖"), 0, {10920, 120, 435, 360}, {});
  男性格圖[0] = makeImage(this, QStringLiteral("男性格圖"), 0, {10920, 480, 420, 345}, {});
  女性格圖[0] = makeImage(this, QStringLiteral("女性格圖"), 0, {10920, 840, 420, 345}, {});
  for (Image* unused : {性格圖[0], 男性格圖[0], 女性格圖[0]}) unused->hide();

  // The texts, each at its picture's size, which is the only size the design gives them (so none of their own): the
  // digit texts above the divider ((2), of three lines, starts higher), the sex texts below it (女性格圖(4), the
  // widest, starts further left).
  const auto text = [this](const QString& name, int index, double left, double top) {
    Image* image = makeImage(this, name, index, {left, top, 0, 0}, QStringLiteral("%1(%2)").arg(name).arg(index));
    image->hide();
    return image;
  };
  for (int i = 1; i <= 10; ++i) 性格圖[i] = text(QStringLiteral("性格圖"), i, 360, i == 2 ? 360 : 600);
  for (int i = 1; i <= 13; ++i) 男性格圖[i] = text(QStringLiteral("男性格圖"), i, 360, 1920);
  for (int i = 1; i <= 13; ++i) 女性格圖[i] = text(QStringLiteral("女性格圖"), i, i == 4 ? 240 : 360, 1920);
}

void PersonalityPanel::性格之判斷_Click() {
  開啟判斷窗({.beforeFront = [this] { hideTexts(); }, .afterFrame = [this] { judge(); }});
}

void PersonalityPanel::hideTexts() {
  for (int i = 1; i <= 10; ++i) 性格圖[i]->hide();
  for (int i = 1; i <= 13; ++i) 男性格圖[i]->hide();
  for (int i = 1; i <= 13; ++i) 女性格圖[i]->hide();
}

void PersonalityPanel::judge() {
  性格尾數表();
  const NamePanel* names = window_->姓名分析窗;
  if (names->性別[0]->Value()) {
    男性格表();
  } else if (names->性別[1]->Value()) {
    女性格表();
    天水替換();
  }
}

void PersonalityPanel::性格尾數表() {
  // An empty caption, or one whose last character is no digit, has no digit text.
  if (const auto picture = 性格尾數查詢(window_->姓名分析窗->人格->Caption())) 性格圖[*picture]->show();
}

void PersonalityPanel::男性格表() {
  if (const auto picture = 男性格查詢(decimalValue(window_->姓名分析窗->人格->Caption()))) 男性格圖[*picture]->show();
}

void PersonalityPanel::女性格表() {
  const NamePanel* names = window_->姓名分析窗;
  if (const auto picture = 女性格查詢(decimalValue(names->人格->Caption()), 天格為水(names))) {
    女性格圖[*picture]->show();
  }
}

void PersonalityPanel::天水替換() {
  const NamePanel* names = window_->姓名分析窗;
  if (!天格為水(names)) return;
  const double value = decimalValue(names->人格->Caption());
  for (const 天水替換列& 列 : 天水替換表()) {
    if (value != 列.人格值) continue;
    女性格圖[列.隱]->hide();
    女性格圖[列.顯]->show();
  }
}

}  // namespace tk
