#pragma once
// The hand-reading section 手相分析窗 and its two result panels, 手相解說窗 and 指紋解說窗. Start-up frames all
// three while they are hidden; the feature menu shows and hides them.
#include "platform/image.h"
#include "platform/picture_panel.h"

namespace tk {

class 主視窗;

// 手相分析窗: the hand-reading section, at the menu's place, hidden at start.
class HandPanel : public PicturePanel {
  Q_OBJECT

 public:
  explicit HandPanel(主視窗* window);

  // 關閉功能(1): back to the menu. The menu owns the one Click handler of all three close buttons.
  Image* 關閉功能 = nullptr;

 private:
  主視窗* window_;
};

// An empty, hidden result panel of the hand-reading section in the 結果窗 rectangle; name is 手相解說窗 or
// 指紋解說窗.
PicturePanel* createHandResultPanel(主視窗* window, const QString& name);

}  // namespace tk
