#pragma once
// 指紋分析窗: the fingerprint tab of the hand-reading section. Three modes, chosen by the labels 指性別: the eleven
// pattern pictures, whose hovers explain them in 手相解說窗 (mode 0), and a male (1) or female (2) hand whose
// fingers the user sets one by one to 渦紋 or 流線紋; once the hand's five fingers show a pattern, every click shows
// the reading of its combination in 指紋解說窗.
//
// Each finger's state is its Tag ("0" 渦紋, "1" 流線紋), its picture copied from the store of that state. Only the
// thumb is ever empty: at start and after each switch into its hand's mode, its Tag kept but not shown.
#include <array>

#include "hand/hand_tab.h"
#include "platform/image.h"
#include "platform/label.h"

namespace tk {

class FingerprintPanel : public HandTab {
  Q_OBJECT

 public:
  FingerprintPanel(QWidget* container, 主視窗* window);

  // Controls, back to front. The finger arrays are indexed as the design numbers the fingers, 1 (thumb) to 5
  // (little finger); element 0 is unused.
  Image* 指紋選圖 = nullptr;
  std::array<Label*, 3> 指性別{};
  std::array<Image*, 11> 指紋選項{};
  Image* Image5 = nullptr;
  Image* Image6 = nullptr;
  PicturePanel* 男性指紋 = nullptr;
  std::array<Image*, 6> 男指選項{};
  Label* 男指紋說明 = nullptr;
  PicturePanel* 女性指紋 = nullptr;
  std::array<Image*, 6> 女指選項{};
  Label* 女指紋說明 = nullptr;

  // Picture stores: the whorl and loop fingertips of each finger of each hand.
  std::array<Image*, 6> 男圓圖{};
  std::array<Image*, 6> 男流圖{};
  std::array<Image*, 6> 女圓圖{};
  std::array<Image*, 6> 女流圖{};

 private:
  void 指性別_Click(int index);
  void 指紋選項_MouseMove(int index);
  void 指紋分析窗_MouseMove();
  void 男性指紋_MouseMove();
  void 男指選項_Click(int index);
  void 男指選項_MouseMove(int index);
  void 女性指紋_MouseMove();
  void 女指選項_Click(int index);
  void 女指選項_MouseMove(int index);

  // The constructor's parts, back to front: the mode labels and their ring, the pattern pictures, the two hands
  // with their fingers, the picture stores.
  void createModes();
  void createPatterns();
  void createHands();
  void createStores();

  // The finger toggle of either hand: the two behave alike, each with its own fingers and stores.
  void 切換指紋(const std::array<Image*, 6>& 指選項, const std::array<Image*, 6>& 圓圖,
                const std::array<Image*, 6>& 流圖, int index);
};

}  // namespace tk
