/*
 * Builds the fingerprint tab and runs its three modes. The constructor creates the controls in
 * stacking order and ties their hover and click signals to the handlers. A mode click hides the
 * pictures of every mode, empties the reading and then shows the chosen mode's controls. A finger
 * click changes that finger's picture and Tag together, after which the five Tags pass, thumb
 * first, to the reading window. Pattern hovers write to the explanation window instead.
 */
#include "hand/fingerprint_panel.h"

#include "app/main_window.h"
#include "hand/fingerprint_reading_panel.h"
#include "hand/hand_explanation_panel.h"
#include "hand/tables/fingerprint_pattern_table.h"
#include "platform/builders.h"

namespace tk {

namespace {

// The system's window colour behind the hands: white, whatever the desktop's theme.
const QColor kWindowColour{255, 255, 255};
// The dark red of the hints.
const QColor kHintColour{128, 0, 0};

const QString k滑鼠提示 = QStringLiteral("滑鼠移動到 手指");
const QString k點擊提示 = QStringLiteral("點擊 切換指紋");

// Left, top, width and height inside the hand panel, one place for either sex, because the hands
// face opposite ways: the male thumb stands at left 2400 and the little finger at 6360, the female
// thumb at 6000 and the little finger at 2460.
struct FingerPlace {
  Place male;
  Place female;
};
// Thumb to little finger, on their hands.
constexpr FingerPlace kFingers[] = {
    {{2400, 2400, 1035, 765}, {6000, 2400, 975, 855}}, {{3480, 480, 555, 855}, {5280, 480, 615, 915}},
    {{4440, 0, 675, 1095}, {4320, 0, 615, 1095}},      {{5520, 360, 675, 975}, {3240, 360, 615, 975}},
    {{6360, 1440, 555, 855}, {2460, 1440, 555, 855}},
};

enum class HandOf { Male, Female };

// A hand of the male or the female mode: a panel whose own picture is the hand, its five fingers and its hint.
PicturePanel* makeHand(QWidget* container, const QString& name, HandOf sex, std::array<Image*, 6>& fingers,
                       Label*& hint) {
  const bool female = sex == HandOf::Female;
  // The hand is the panel's own picture: over it the pointer is over the panel's surface.
  PicturePanel* hand = makePanel(container, name, -1, {2520, 120, 7395, 3510}, kWindowColour);
  hand->setPicture(name);
  hand->hide();
  const QString fingerName = female ? QStringLiteral("女指選項") : QStringLiteral("男指選項");
  const QString whorls = female ? QStringLiteral("女圓圖(%1)") : QStringLiteral("男圓圖(%1)");
  for (int i = 1; i <= 5; ++i) {
    // Fingers count from 1 and the table from 0, so finger 5 reads kFingers[4]. fingers[0] stays
    // null, which is why the index loops over a finger array start at 1.
    const FingerPlace& place = kFingers[i - 1];
    // The thumb starts empty, its hidden state a loop, so that its first click shows a whorl.
    fingers[i] = makeImage(hand, fingerName, i, female ? place.female : place.male, i == 1 ? QString() : whorls.arg(i));
    fingers[i]->setTag(i == 1 ? QStringLiteral("1") : QStringLiteral("0"));
  }
  hint = makeLabel(hand, female ? QStringLiteral("女指紋說明") : QStringLiteral("男指紋說明"), -1, {120, 3120, 15, 15},
                   designFont(新細明體, 9.75), QStringLiteral("說明"), {.foreColor = kHintColour});
  return hand;
}

}  // namespace

FingerprintPanel::FingerprintPanel(QWidget* container, 主視窗* window)
    : HandTab(container, window, QStringLiteral("指紋分析窗"), {420, 1320, 9975, 3825}, Backdrop::Plain) {
  connect(this, &Control::MouseMove, this, &FingerprintPanel::指紋分析窗_MouseMove);

  // The rule between the mode labels and the pictures.
  new Line(this, QStringLiteral("Line1"), -1, 2280, 240, 2280, 3600, 2, palette::kDesignRed);

  // Back to front.
  createModes();
  createPatterns();
  createHands();
  createStores();
}

void FingerprintPanel::createModes() {
  // Made before the labels, so that it lies behind them. Its top of 180 is what 指性別_Click computes
  // for mode 0, 480 - 300; the other two modes give 1140 and 1980.
  指紋選圖 = makeImage(this, QStringLiteral("指紋選圖"), -1, {0, 180, 1980, 960}, QStringLiteral("指紋選圖"),
                       PictureSize::Stretched);

  const QFont modeFont = designFont(新細明體, 15.75, FontWeight::Bold);
  const struct {
    int top;
    const char16_t* caption;
  } modes[] = {{480, u"指紋分析"}, {1440, u"男性指紋"}, {2280, u"女性指紋"}};
  for (int i = 0; i < 3; ++i) {
    指性別[i] = makeLabel(this, QStringLiteral("指性別"), i, {300, double(modes[i].top), 1320, 315}, modeFont,
                          QString::fromUtf16(modes[i].caption));
    connect(指性別[i], &Control::Click, this, [this, i] { 指性別_Click(i); });
  }
}

void FingerprintPanel::createPatterns() {
  const int lefts[] = {4440, 5520, 6600, 7680, 8760};
  for (int i = 0; i < 11; ++i) {
    // Picture 0 stands alone on the left; 1 to 5 and 6 to 10 form two rows of five. For 7, (7 - 1)
    // % 5 is 1, which gives left 5520, and the top is 2160. Picture 0 needs its own case, since (0
    // - 1) % 5 is -1 in C++ and would index before the array.
    const double left = i == 0 ? 2760 : lefts[(i - 1) % 5];
    const double top = i <= 5 ? 840 : 2160;
    指紋選項[i] = makeImage(this, QStringLiteral("指紋選項"), i, {left, top, 900, 1215},
                            QStringLiteral("指紋選項(%1)").arg(i), PictureSize::Natural, PictureBorder::Line);
    connect(指紋選項[i], &Control::MouseMove, this, [this, i] { 指紋選項_MouseMove(i); });
  }

  // The headings over the whorl and over the loops.
  Image5 = makeImage(this, QStringLiteral("Image5"), -1, {2880, 240, 720, 345}, QStringLiteral("指紋分析窗.Image5"));
  // No mode switch hides the two headings: the hand panels, made later, lie over this area, from
  // 2520 to 9915 across and from 120 to 3630 down.
  Image6 = makeImage(this, QStringLiteral("Image6"), -1, {4440, 240, 1080, 345}, QStringLiteral("指紋分析窗.Image6"));
}

void FingerprintPanel::createHands() {
  男性指紋 = makeHand(this, QStringLiteral("男性指紋"), HandOf::Male, 男指選項, 男指紋說明);
  connect(男性指紋, &Control::MouseMove, this, &FingerprintPanel::男性指紋_MouseMove);
  for (int i = 1; i <= 5; ++i) {
    connect(男指選項[i], &Control::Click, this, [this, i] { 男指選項_Click(i); });
    connect(男指選項[i], &Control::MouseMove, this, [this, i] { 男指選項_MouseMove(i); });
  }
  女性指紋 = makeHand(this, QStringLiteral("女性指紋"), HandOf::Female, 女指選項, 女指紋說明);
  connect(女性指紋, &Control::MouseMove, this, &FingerprintPanel::女性指紋_MouseMove);
  for (int i = 1; i <= 5; ++i) {
    connect(女指選項[i], &Control::Click, this, [this, i] { 女指選項_Click(i); });
    connect(女指選項[i], &Control::MouseMove, this, [this, i] { 女指選項_MouseMove(i); });
  }
}

void FingerprintPanel::createStores() {
  // Where the stores stand is of no account: they are never shown.
  for (int i = 1; i <= 5; ++i) {
    男圓圖[i] = makeStore(this, QStringLiteral("男圓圖"), i, {});
    男流圖[i] = makeStore(this, QStringLiteral("男流圖"), i, {});
    女圓圖[i] = makeStore(this, QStringLiteral("女圓圖"), i, {});
    女流圖[i] = makeStore(this, QStringLiteral("女流圖"), i, {});
  }
}

void FingerprintPanel::指性別_Click(int index) {
  for (Image* pattern : 指紋選項) pattern->hide();
  男性指紋->hide();
  女性指紋->hide();
  window_->指紋解說窗->hide();
  // Without this, a combination that has no entry would bring the window back with the texts of
  // the hand shown before.
  window_->指紋解說窗->clearReading();
  指紋選圖->setTop(指性別[index]->Top() - 300);
  if (index == 0) {
    for (Image* pattern : 指紋選項) pattern->show();
  } else if (index == 1) {
    男性指紋->show();
    // An empty thumb holds the reading back until it is clicked, while the other four fingers keep
    // their patterns. The Tag stays: a thumb left at 0 comes back as a loop on its next click, one
    // left at 1 as a whorl.
    男指選項[1]->setPicture(QString());
  } else if (index == 2) {
    女性指紋->show();
    女指選項[1]->setPicture(QString());
  }
}

void FingerprintPanel::指紋選項_MouseMove(int index) { window_->手相解說窗->showPattern(指紋類型解說(index)); }

void FingerprintPanel::指紋分析窗_MouseMove() { window_->手相解說窗->clearPattern(); }

void FingerprintPanel::男性指紋_MouseMove() { 男指紋說明->setCaption(k滑鼠提示); }

void FingerprintPanel::男指選項_Click(int index) { 切換指紋(男指選項, 男圓圖, 男流圖, index); }

void FingerprintPanel::男指選項_MouseMove(int) { 男指紋說明->setCaption(k點擊提示); }

void FingerprintPanel::女性指紋_MouseMove() { 女指紋說明->setCaption(k滑鼠提示); }

void FingerprintPanel::女指選項_Click(int index) { 切換指紋(女指選項, 女圓圖, 女流圖, index); }

void FingerprintPanel::女指選項_MouseMove(int) { 女指紋說明->setCaption(k點擊提示); }

// Flips finger index (1 to 5) of one hand, then refreshes the reading if no finger of that hand is
// empty. On a new hand the first thumb click turns its Tag from 1 to 0 and looks up 0, 0, 0, 0, 0;
// a click on finger 2 then looks up 0, 1, 0, 0, 0.
void FingerprintPanel::切換指紋(const std::array<Image*, 6>& 指選項, const std::array<Image*, 6>& 圓圖,
                                const std::array<Image*, 6>& 流圖, int index) {
  Image* finger = 指選項[index];
  if (finger->Tag().toInt() != 0) {
    finger->setPicture(圓圖[index]->Picture());
    finger->setTag(QStringLiteral("0"));
  } else {
    finger->setPicture(流圖[index]->Picture());
    finger->setTag(QStringLiteral("1"));
  }
  for (int i = 1; i <= 5; ++i) {
    // With an empty finger the click ends here: the toggle is kept, but the reading window is
    // neither shown nor written.
    if (指選項[i]->Picture().isEmpty()) return;
  }
  FingerprintReadingPanel* reading = window_->指紋解說窗;
  if (reading->isHidden()) reading->show();
  reading->指紋分析解說(指選項[1]->Tag(), 指選項[2]->Tag(), 指選項[3]->Tag(), 指選項[4]->Tag(), 指選項[5]->Tag());
}

}  // namespace tk
