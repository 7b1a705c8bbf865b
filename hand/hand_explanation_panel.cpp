#include "hand/hand_explanation_panel.h"

#include "app/main_window.h"
#include "hand/tables/nail_text.h"
#include "platform/builders.h"

namespace tk {

namespace {

// The ten-line hand details must end inside the red frame: 19 pixels a line, not the Kai face's own spacing.
constexpr int kExplanationPitch = 19;

}  // namespace

HandExplanationPanel::HandExplanationPanel(主視窗* window)
    : PicturePanel(window, QStringLiteral("手相解說窗"), -1, {240, 5640, 11415, 3375}) {
  setBackColor(palette::kPanelYellow);
  hide();

  new Shape(this, QStringLiteral("手相解說框"), -1, {120, 120, 11175, 3135},
            {.borderWidth = 3, .borderColor = palette::kDesignRed});
  const int corners[][2] = {{120, 120}, {11160, 120}, {120, 3120}, {11160, 3120}};
  for (int i = 0; i < 4; ++i) {
    new Shape(this, QStringLiteral("Shape5"), i, {double(corners[i][0]), double(corners[i][1]), 135, 135},
              {.borderWidth = 2, .borderColor = palette::kDesignRed, .fillColor = palette::kDesignRed});
  }

  const QFont explanationFont = designFont(標楷體, 14.25);
  手相解說 = makeLabel(this, QStringLiteral("手相解說"), -1, {240, 240, 15, 15}, explanationFont,
                       QStringLiteral("【手】"), {.linePitch = kExplanationPitch});

  指甲解說 = makeMultiLineTextBox(this, QStringLiteral("指甲解說"), -1, {240, 360, 10935, 2655},
                                  designFont(新細明體, 12), 指甲解說文字());
  指甲解說->setFrameShape(QFrame::NoFrame);
  QPalette palette = 指甲解說->palette();
  palette.setColor(QPalette::Base, palette::kPanelYellow);
  palette.setColor(QPalette::Text, palette::kText);
  指甲解說->setPalette(palette);
  指甲解說->hide();

  指紋解說 = makeLabel(this, QStringLiteral("指紋解說"), -1, {240, 240, 15, 15}, explanationFont,
                       QStringLiteral("指紋解說"), {.linePitch = kExplanationPitch});
}

}  // namespace tk
