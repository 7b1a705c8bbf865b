#include "hand/hand_shape_panel.h"

#include "app/main_window.h"
#include "pictures/palette.h"

namespace tk {

HandShapePanel::HandShapePanel(QWidget* container, 主視窗* window)
    : PicturePanel(container, QStringLiteral("手形分析窗"), -1, {150, 1320, 10515, 3570}), window_(window) {
  setBackColor(palette::kPanelYellow);
  hide();
}

}  // namespace tk
