/*
 * Gives derived panels a common place and colour, with optional frame and corner squares both
 * measured from kInnerFrame, so they stay aligned.
 */
#include "panels/result_panel.h"

#include "pictures/palette.h"

namespace tk {

ResultPanel::ResultPanel(QWidget* window, const QString& name) : PicturePanel(window, name, -1, kPlace) {
  setBackColor(palette::kPanelYellow);
  // Without an explicit hide, Qt would show this child together with its window.
  hide();
}

Shape* ResultPanel::addInnerFrame(const QString& name) {
  return new Shape(this, name, -1, kInnerFrame, {.borderWidth = 3, .borderColor = palette::kDesignRed});
}

void ResultPanel::addCornerSquares(int firstIndex) {
  // Less the square's own 135, so its outer edge meets the frame's: 120 + 11175 - 135 = 11160.
  const double right = kInnerFrame.left + kInnerFrame.width - 135;
  const double bottom = kInnerFrame.top + kInnerFrame.height - 135;
  const double corners[][2] = {
      {kInnerFrame.left, kInnerFrame.top}, {right, kInnerFrame.top}, {kInnerFrame.left, bottom}, {right, bottom}};
  for (int i = 0; i < 4; ++i) {
    new Shape(this, QStringLiteral("Shape5"), firstIndex + i, {corners[i][0], corners[i][1], 135, 135},
              {.borderWidth = 2, .borderColor = palette::kDesignRed, .fillColor = palette::kDesignRed});
  }
}

}  // namespace tk
