#pragma once
// 手相解說窗: the explanation panel of the hand-reading section, in the 結果窗 rectangle, with one explanation
// control per tab: 手相解說 for the hand shapes, 指甲解說 (the general text on nails) for the nails, 指紋解說 for the
// fingerprint patterns. The section's tab switch keeps one of them visible (the tabs' table of HandPanel names
// each tab's); the hovers of the tabs write or show their own. Both go through the procedures below. It is shown
// by making it visible, never brought to the front.
#include "panels/result_panel.h"
#include "platform/label.h"
#include "platform/text_box.h"

namespace tk {

class 主視窗;

class HandExplanationPanel : public ResultPanel {
  Q_OBJECT

 public:
  explicit HandExplanationPanel(主視窗* window);

  // What the tabs' hovers show. Each first shows the panel when it is hidden: shown, never brought to the front,
  // so that the fingerprint reading stays in front of it. The clearing by a tab's own surface shows nothing.
  void showHandShape(const QString& description);
  void clearHandShape();
  void showNailText();
  void showPattern(const QString& explanation);
  void clearPattern();

  // The tab switch: every explanation hidden, then the chosen tab's (one of the three below) shown in front.
  void hideExplanations();
  void bringOut(QWidget* explanation);

  // Controls, back to front, written only through the procedures above.
  Label* 手相解說 = nullptr;
  MultiLineTextBox* 指甲解說 = nullptr;
  Label* 指紋解說 = nullptr;
};

}  // namespace tk
