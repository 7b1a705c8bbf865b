#include "hand/hand_explanation_panel.h"

#include "app/main_window.h"
#include "pictures/palette.h"

namespace tk {

HandExplanationPanel::HandExplanationPanel(主視窗* window)
    : PicturePanel(window, QStringLiteral("手相解說窗"), -1, {240, 5640, 11415, 3375}), window_(window) {
  setBackColor(palette::kPanelYellow);
  hide();
}

}  // namespace tk
