#pragma once
// The four judgment panels of the name section. They stand in the 結果窗 rectangle, hidden until their judgment
// button opens one.
#include "platform/picture_panel.h"

namespace tk {

class 主視窗;

// Creates 性格判斷窗, 理數判斷窗, 三才分析窗 and 數理靈動窗, in this order, as children of the window, and keeps
// them in the window's members.
void createJudgmentPanels(主視窗* window);

}  // namespace tk
