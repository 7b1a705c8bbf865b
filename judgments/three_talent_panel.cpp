#include "judgments/three_talent_panel.h"

#include <QStringView>

#include "app/main_window.h"
#include "judgments/tables/three_talent_table.h"
#include "names/name_panel.h"
#include "platform/builders.h"

namespace tk {

namespace {

// The two lines of a reading stand at a fixed distance: the Kai face's own spacing crowds them, and a larger one
// would push the second line against the frame below.
constexpr int kReadingPitch = 30;
// The longest lines hold 31 characters of 24 pixels: from Left 240 they would run 9 pixels past the inner edge of
// the red frame. A third of a pixel less a character ends them inside it without changing the face or its size.
constexpr double kReadingTightening = -0.3;
// The verdict's frame is wider than the verdict's picture by this much, so that it encloses it whatever its width.
constexpr int kVerdictFrameMargin = 240;
// The frame's width while no verdict is shown.
constexpr int kVerdictFrameWidth = 1455;

}  // namespace

ThreeTalentPanel::ThreeTalentPanel(主視窗* window)
    : JudgmentPanel(window, QStringLiteral("三才分析窗"), window->姓名分析窗->三才之判斷) {
  // The inner frame with its corner squares, the divider and the two boxes around the pictures.
  addInnerFrame(QStringLiteral("三才解說框"));
  addCornerSquares(4);
  new Line(this, QStringLiteral("Line2"), 2, 11280, 1920, 120, 1920, 3, palette::kDesignRed);
  吉凶外框 = new Shape(this, QStringLiteral("吉凶外框"), -1, {480, 360, kVerdictFrameWidth, 1335},
                       {.borderWidth = 3, .borderColor = palette::kBoxBrown});
  new Shape(this, QStringLiteral("三才外框"), -1, {3240, 360, 4575, 1335},
            {.borderWidth = 3, .borderColor = palette::kBoxBrown});

  // The verdict and the elements of 天, 人 and 地, empty until the first judgment.
  吉凶狀況 = makeImage(this, QStringLiteral("吉凶狀況"), -1, {600, 480, 1215, 1095}, QString());
  for (int i = 1; i <= 3; ++i) {
    三才A[i] = makeImage(this, QStringLiteral("三才A"), i, {3480.0 + 1440 * (i - 1), 480, 1215, 1095}, QString());
  }

  QFont readingFont = designFont(標楷體, 18);
  readingFont.setLetterSpacing(QFont::AbsoluteSpacing, kReadingTightening);
  三才解說 = makeLabel(this, QStringLiteral("三才解說"), -1, {240, 2160, 15, 15}, readingFont, 三才解說初始文字(),
                       {.linePitch = kReadingPitch});

  吉圖 = makeStore(this, QStringLiteral("吉圖"), -1, {480, 3480, 1095, 1035});
  半吉圖 = makeStore(this, QStringLiteral("半吉圖"), -1, {1920, 3600, 2355, 1035});
  大吉圖 = makeStore(this, QStringLiteral("大吉圖"), -1, {4560, 3600, 2340, 1035});
  凶圖 = makeStore(this, QStringLiteral("凶圖"), -1, {480, 4920, 1095, 1035});
  大凶圖 = makeStore(this, QStringLiteral("大凶圖"), -1, {1920, 4920, 2340, 1035});
  木圖 = makeStore(this, QStringLiteral("木圖"), -1, {4560, 4920, 1095, 1035});
  火圖 = makeStore(this, QStringLiteral("火圖"), -1, {5880, 4920, 1095, 1035});
  土圖 = makeStore(this, QStringLiteral("土圖"), -1, {7200, 4920, 1095, 1035});
  金圖 = makeStore(this, QStringLiteral("金圖"), -1, {8520, 4920, 1095, 1035});
  水圖 = makeStore(this, QStringLiteral("水圖"), -1, {9840, 4920, 1095, 1035});

  // The button stands on the name section; its work is this panel's.
  connect(window->姓名分析窗->三才之判斷, &Control::Click, this, &ThreeTalentPanel::三才之判斷_Click);
}

void ThreeTalentPanel::三才之判斷_Click() {
  開啟判斷窗({.afterShown = [this] { showJudgment(); }});
}

void ThreeTalentPanel::showJudgment() {
  const NamePanel* names = window_->姓名分析窗;
  const QString 三才組合 = names->天三才->Caption() + names->人三才->Caption() + names->地三才->Caption();
  const std::optional<三才列> 列 = 三才查詢(三才組合);
  if (!列) {
    // No three elements, no reading: the reading of a name judged before, or the panel's first text, must not
    // stand as this name's.
    吉凶狀況->setPicture({});
    for (int i = 1; i <= 3; ++i) 三才A[i]->setPicture({});
    三才解說->setCaption({});
    吉凶外框->setWidth(kVerdictFrameWidth);
    return;
  }
  // In the order of 吉凶等級 and of 五行序.
  const Image* const 等級圖[] = {大吉圖, 吉圖, 半吉圖, 凶圖, 大凶圖};
  const Image* const 元素圖[] = {木圖, 火圖, 土圖, 金圖, 水圖};
  吉凶狀況->setPicture(等級圖[static_cast<int>(列->等級)]->Picture());
  for (int i = 1; i <= 3; ++i) {
    三才A[i]->setPicture(元素圖[QStringView(u"木火土金水").indexOf(列->鍵[i - 1])]->Picture());
  }
  三才解說->setCaption(三才解說文字(*列));
  吉凶外框->setWidth(吉凶狀況->Width() + kVerdictFrameMargin);
}

}  // namespace tk
