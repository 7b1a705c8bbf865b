#include "hand/hand_panel.h"

#include "app/feature_menu.h"
#include "app/main_window.h"
#include "hand/fingerprint_panel.h"
#include "hand/hand_shape_panel.h"
#include "hand/nail_panel.h"
#include "platform/builders.h"

namespace tk {

HandPanel::HandPanel(主視窗* window)
    : PicturePanel(window, QStringLiteral("手相分析窗"), -1, {240, 240, 10800, 5295}), window_(window) {
  setBackColor(palette::kPanelYellow);
  hide();

  手形分析窗 = new HandShapePanel(this, window);
  指甲分析窗 = new NailPanel(this, window);
  指紋分析窗 = new FingerprintPanel(this, window);

  關閉功能 = makeImage(this, QStringLiteral("關閉功能"), 1, {10320, 180, 315, 315}, QStringLiteral("關閉功能"), true);
  connect(關閉功能, &Control::Click, this, [this] { window_->功能選項窗->關閉功能_Click(1); });
}

}  // namespace tk
