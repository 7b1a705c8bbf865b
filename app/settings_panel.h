#pragma once
// 設定視窗: the settings panel over the menu: version, help button, the chooser of web pages, the exit button.
// Also home of 三態圖鈕, the three-state exit button that the settings panel and the help window share.
#include <array>

#include "platform/buttons.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/picture_panel.h"

namespace tk {

class 主視窗;

// 三態圖鈕: an exit button with a normal, a hover and a pressed look, each copied from a picture store, and its
// hover state in its Tag ("0" not hovered, "1" hovered). There is no leave event: only the container's MouseMove
// puts the normal look back.
struct 三態圖鈕 {
  const Image* 正常圖;
  const Image* 懸停圖;
  const Image* 按下圖;

  // The button's own MouseMove.
  void buttonMoved(Image* button) const;
  // The container's MouseMove (over its bare surface).
  void containerMoved(Image* button) const;
  // The button's MouseDown: the pressed look; the Tag stays.
  void buttonPressed(Image* button) const;
};

class SettingsPanel : public PicturePanel {
  Q_OBJECT

 public:
  explicit SettingsPanel(主視窗* window);

  // The exit looks of both 離開 buttons, from the stores 小離開(0), (1), (2) of this panel.
  三態圖鈕 離開圖組() const;

  // Controls, back to front.
  CommandButton* 使用說明 = nullptr;
  PicturePanel* Picture1 = nullptr;
  Image* Image2 = nullptr;  // Image2(2), the chooser's background
  std::array<Image*, 3> 網頁選擇{};
  Image* 開啟網頁 = nullptr;
  Image* 離開 = nullptr;
  std::array<Image*, 3> 小離開{};
  // Label1(0) the version, Label1(2) its grey shadow beneath it; the design has no element 1.
  std::array<Label*, 3> Label1{};

 private:
  void 設定視窗_MouseMove();
  void 使用說明_Click();
  void 網頁選擇_Click(int index);
  void 開啟網頁_MouseDown();
  void 開啟網頁_MouseUp();
  void 離開_MouseMove();
  void 離開_MouseDown();

  主視窗* window_;
};

}  // namespace tk
