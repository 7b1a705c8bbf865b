#include "judgments/spirit_panel.h"

#include "app/main_window.h"
#include "judgments/tables/attribute_explanations.h"
#include "names/name_panel.h"
#include "names/tables/caption_numbers.h"
#include "platform/builders.h"

namespace tk {

namespace {

// Bar k, its count label and its name label share a column 360 twips wide.
constexpr int kColumn = 360;
// The line the bars stand on: a bar grows upwards from it, 240 twips for each grid that counts.
constexpr int kBarBase = 1680;
constexpr int kBarStep = 240;
// A bar before any chart: a thin line on the base.
constexpr int kNoBarHeight = 15;
// Where a one-line explanation stands; a two-line one stands 120 twips higher, so that its second line still ends
// above the frame.
constexpr int kExplanationTop = 2760;
constexpr int kTwoLineExplanationTop = 2640;
// From line to line 20 pixels for the 16-pixel characters: a quarter of a character between the lines, which touch
// at the font's own spacing.
constexpr int kExplanationPitch = 20;

}  // namespace

SpiritPanel::SpiritPanel(主視窗* window)
    : JudgmentPanel(window, QStringLiteral("數理靈動窗"), window->姓名分析窗->數理靈動紐) {
  const QColor& red = palette::kDesignRed;
  Shape6 = addInnerFrame(QStringLiteral("Shape6"));
  Line2 = new Line(this, QStringLiteral("Line2"), 3, 120, 2520, 11280, 2520, 3, red);
  // Two squares by each top corner of the frame and none below, as the panel has always been decorated.
  const int squares[][2] = {{120, 240}, {240, 120}, {11040, 120}, {11160, 240}};
  for (int i = 0; i < 4; ++i) {
    Shape5[i] =
        new Shape(this, QStringLiteral("Shape5"), 10 + i, {double(squares[i][0]), double(squares[i][1]), 135, 135},
                  {.borderWidth = 2, .borderColor = red});
  }
  // Before the first chart every bar is a thin line on the base.
  for (int k = 0; k < k靈動屬性數; ++k) {
    劑量[k] = new Shape(this, QStringLiteral("劑量"), k, {960.0 + kColumn * k, kBarBase, 255, kNoBarHeight},
                        {.kind = Shape::Kind::RoundedRectangle, .borderColor = red, .fillColor = red});
  }

  const QFont nameFont = designFont(新細明體, 12);
  for (int k = 0; k < k靈動屬性數; ++k) {
    數理靈動[k] = makeLabel(this, QStringLiteral("數理靈動"), k, {1080.0 + kColumn * k, 240, 0, 0}, nameFont,
                            QStringLiteral("0"));
    數理靈動[k]->hide();
  }
  for (int i = 1; i <= k靈動屬性數; ++i) {
    屬性[i] = makeLabel(this, QStringLiteral("屬性"), i, {960.0 + kColumn * (i - 1), 1800, 240, 480}, nameFont,
                        屬性標名(靈動屬性表()[i - 1]));
    connect(屬性[i], &Control::MouseMove, this, [this, i] { 屬性_MouseMove(i); });
  }
  數理解說 = makeLabel(this, QStringLiteral("數理解說"), -1, {360, double(kExplanationTop), 75, 240},
                       designFont(新細明體, 12, FontWeight::Bold), QString(), {.linePitch = kExplanationPitch});
  數理解說->setTag(QStringLiteral("0"));

  connect(this, &Control::MouseMove, this, &SpiritPanel::數理靈動窗_MouseMove);
  // The button stands on the name section; its work is this panel's.
  connect(window->姓名分析窗->數理靈動紐, &Control::Click, this, &SpiritPanel::數理靈動紐_Click);
}

void SpiritPanel::數理靈動紐_Click() {
  開啟判斷窗({.afterFrame = [this] {
    const NamePanel* names = window_->姓名分析窗;
    if (!names->字[1]->Text().isEmpty() && !names->字[2]->Text().isEmpty()) {
      數理之靈動();
    } else {
      // Without the two middle characters there is no name to chart, and the chart of a name judged
      // before must not stand as this one's.
      showNoChart();
    }
  }});
}

void SpiritPanel::showNoChart() {
  靈動計數 = {};
  for (int k = 0; k < k靈動屬性數; ++k) {
    數理靈動[k]->setCaption(QStringLiteral("0"));
    劑量[k]->setHeight(kNoBarHeight);
    劑量[k]->setTop(kBarBase);
  }
}

void SpiritPanel::數理靈動窗_MouseMove() {
  數理解說->setTag(QStringLiteral("0"));
  數理解說->setCaption(QString());
}

void SpiritPanel::屬性_MouseMove(int index) {
  // Moving on within the label that is explained writes nothing.
  if (數理解說->Tag().toInt() == index) return;
  數理解說->setTop(kExplanationTop);
  數理解說->setCaption(QString());
  const 屬性解說列& row = 屬性解說表()[index - 1];
  if (!row.行2.isEmpty()) 數理解說->setTop(kTwoLineExplanationTop);
  數理解說->setCaption(屬性解說文字(row));
  數理解說->setTag(QString::number(index));
}

void SpiritPanel::數理之靈動() {
  const NamePanel* names = window_->姓名分析窗;
  靈動計數 = 計算靈動({strokeNumberValue(names->天格->Caption()), strokeNumberValue(names->人格->Caption()),
                       strokeNumberValue(names->地格->Caption()), strokeNumberValue(names->總格->Caption()),
                       strokeNumberValue(names->外格->Caption())});
  for (int k = 0; k < k靈動屬性數; ++k) 數理靈動[k]->setCaption(QString::number(靈動計數[k]));
  // Each bar takes its height from its count label, which the chart has just written.
  for (int k = 0; k < k靈動屬性數; ++k) {
    劑量[k]->setHeight(數理靈動[k]->Caption().toInt() * kBarStep);
    劑量[k]->setTop(kBarBase - 劑量[k]->Height());
  }
}

}  // namespace tk
