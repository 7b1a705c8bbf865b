#pragma once
// 繪製外框: the nested one-pixel rings that frame the window and its panels.
#include "platform/picture_panel.h"

namespace tk {

enum class 外框樣式 {
  暗框,  // three rings in RGB(38,38,38): the menu, the sections, the result panels, the help window
  藍框,  // four rings, dark blue to grey: the main window and the settings panel
};

// Records the style's rings on the target, which paints them beneath its controls from then on.
void 繪製外框(PicturePanel* target, 外框樣式 style);

}  // namespace tk
