#pragma once
// A panel of the 結果窗 rectangle below the sections, where the four judgment panels and the hand section's two
// explanation panels stand, one in front of another: pale yellow, borderless, hidden until its section shows it.
#include "platform/picture_panel.h"
#include "platform/shape.h"

namespace tk {

class ResultPanel : public PicturePanel {
  Q_OBJECT

 public:
  // The 結果窗 rectangle on the main window.
  static constexpr Place kPlace{240, 5640, 11415, 3375};
  // The red frame inside it, 3 wide, that the panels draw their readings in.
  static constexpr Place kInnerFrame{120, 120, 11175, 3135};

 protected:
  // A hidden panel on the main window. It takes the window as its container only: what lies below the sections
  // knows nothing of the window that joins them.
  ResultPanel(QWidget* window, const QString& name);

  // The red inner frame, under the panel's own name for it.
  Shape* addInnerFrame(const QString& name);
  // Filled red squares in the four corners of the inner frame, Shape5(firstIndex) to Shape5(firstIndex + 3):
  // top left, top right, bottom left, bottom right.
  void addCornerSquares(int firstIndex);
};

}  // namespace tk
