#pragma once
// 數理靈動窗: the spirit of numbers: a bar chart of 27 fortune attributes counted over the five grids, and the
// explanation of the attribute whose name the pointer is on.
#include <array>

#include "judgments/judgment_panel.h"
#include "judgments/tables/spirit_table.h"
#include "platform/label.h"
#include "platform/shape.h"

namespace tk {

class SpiritPanel : public JudgmentPanel {
  Q_OBJECT

 public:
  explicit SpiritPanel(主視窗* window);

  // The panel's shapes and controls, back to front.
  Shape* Shape6 = nullptr;
  Line* Line2 = nullptr;                       // Line2(3)
  std::array<Shape*, 4> Shape5{};              // Shape5(10) … Shape5(13)
  std::array<Shape*, k靈動屬性數> 劑量{};      // the bar of attribute k
  std::array<Label*, k靈動屬性數> 數理靈動{};  // hidden: the count of attribute k
  std::array<Label*, k靈動屬性數 + 1> 屬性{};  // 屬性(1) … 屬性(27), the names; there is no 屬性(0)
  Label* 數理解說 = nullptr;

  // The counts of the last chart, one per attribute. The chart alone reads and writes them; they live with it
  // rather than with the main window, which has no other use for them.
  靈動計數表 靈動計數{};

 private:
  void 數理靈動紐_Click();
  void 數理靈動窗_MouseMove();
  void 屬性_MouseMove(int index);
  // Counts the five grids of the name section against the attributes and sets the bars.
  void 數理之靈動();
  // The chart as before the first one: every count 0, every bar a thin line on the base.
  void showNoChart();
};

}  // namespace tk
