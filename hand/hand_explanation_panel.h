#pragma once
// 手相解說窗: the explanation panel of the hand-reading section, in the 結果窗 rectangle, with one explanation
// control per tab: 手相解說 for the hand shapes, 指甲解說 (the general text on nails) for the nails, 指紋解說 for the
// fingerprint patterns. The tab switch keeps one of them visible; the hovers of the tabs write or show their own.
// It is shown by making it visible, never brought to the front.
#include "platform/label.h"
#include "platform/picture_panel.h"
#include "platform/text_box.h"

namespace tk {

class 主視窗;

class HandExplanationPanel : public PicturePanel {
  Q_OBJECT

 public:
  explicit HandExplanationPanel(主視窗* window);

  // Controls, back to front.
  Label* 手相解說 = nullptr;
  MultiLineTextBox* 指甲解說 = nullptr;
  Label* 指紋解說 = nullptr;
};

}  // namespace tk
