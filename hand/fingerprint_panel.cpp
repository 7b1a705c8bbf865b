#include "hand/fingerprint_panel.h"

#include "app/main_window.h"
#include "pictures/palette.h"

namespace tk {

FingerprintPanel::FingerprintPanel(QWidget* container, 主視窗* window)
    : PicturePanel(container, QStringLiteral("指紋分析窗"), -1, {420, 1320, 9975, 3825}), window_(window) {
  setBackColor(palette::kPanelYellow);
  hide();
}

}  // namespace tk
