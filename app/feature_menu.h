#pragma once
// 功能選項窗: the feature menu, the first view, and the one Click handler of the close buttons 關閉功能 of the two
// sections and the menu.
#include <array>

#include "platform/image.h"
#include "platform/label.h"
#include "platform/picture_panel.h"

namespace tk {

class 主視窗;

class FeatureMenu : public PicturePanel {
  Q_OBJECT

 public:
  explicit FeatureMenu(主視窗* window);

  // The Click of the control array 關閉功能: (0) on the name section, (1) on the hand section, (2) here. The
  // sections connect their own close buttons to it.
  void 關閉功能_Click(int index);
  // 說明設定 back to its normal picture, that of the store 說明圖黑 (the menu's MouseMove, and every judgment
  // button's first steps although the menu is not on view).
  void restoreSettingsButton();

  // Controls, back to front.
  Image* Image11 = nullptr;
  Label* Label4 = nullptr;
  std::array<Label*, 4> 功能選項{};
  Image* 說明設定 = nullptr;
  Label* 官網 = nullptr;
  Image* 關閉功能 = nullptr;  // 關閉功能(2)

 private:
  void 功能選項窗_MouseMove();
  void 功能選項_Click(int index);
  void 功能選項_MouseMove(int index);
  void 說明設定_Click();
  void 說明設定_MouseMove();
  void 官網_MouseMove();
  void 官網_MouseUp();

  主視窗* window_;
};

}  // namespace tk
