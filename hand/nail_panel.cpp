#include "hand/nail_panel.h"

#include "app/main_window.h"
#include "pictures/palette.h"

namespace tk {

NailPanel::NailPanel(QWidget* container, 主視窗* window)
    : PicturePanel(container, QStringLiteral("指甲分析窗"), -1, {150, 1320, 10515, 3585}), window_(window) {
  setBackColor(palette::kPanelYellow);
  hide();
}

}  // namespace tk
