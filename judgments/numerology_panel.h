#pragma once
// 理數判斷窗: the numerology of one grid. The name section's button opens it empty; each of the five pickers at its
// top right judges its grid's number: a verdict seal, a title and a text for each number from 1 to 81.
#include <array>

#include "judgments/judgment_panel.h"
#include "platform/image.h"
#include "platform/label.h"

namespace tk {

class NumerologyPanel : public JudgmentPanel {
  Q_OBJECT

 public:
  explicit NumerologyPanel(主視窗* window);

  // Picture stores: the pickers' normal (五格黑一 … 五格黑五) and hover (五格紅一 … 五格紅五) pictures, and the seals.
  std::array<Image*, 5> 五格黑{};
  std::array<Image*, 5> 五格紅{};
  Image* 理數吉圖 = nullptr;
  Image* 理數半吉圖 = nullptr;
  Image* 理數凶圖 = nullptr;

  // The controls, back to front.
  Label* 理數劃 = nullptr;
  Image* 理數吉凶 = nullptr;
  Label* 數理四字 = nullptr;
  Label* 數理說明2 = nullptr;  // the grey shadow, behind 數理說明
  Label* 數理說明 = nullptr;
  std::array<Image*, 5> 理數選項{};
  Image* 五格選框 = nullptr;  // in front of the pickers

 private:
  void 理數之判斷_Click();
  void 理數判斷窗_MouseMove();
  void 理數選項_MouseMove(int index);
  void 理數選項_Click(int index);

  // The opening's first step: no oval, no number, no reading; the pickers keep their pictures.
  void emptyPanel();
  // Centres an auto-sized label across its box, so that a longer caption stays inside it.
  static void centreAcross(Label* label, int boxLeft, int boxWidth);
};

}  // namespace tk
