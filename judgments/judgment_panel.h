#pragma once
// What the four judgment panels share: their place in the 結果窗 rectangle, their place in the row of the name
// section's button that opens them (which the name section and the menu put away), and the opening that each
// judgment button runs before, around or after its own work.
#include <functional>

#include "panels/result_panel.h"
#include "platform/image.h"

namespace tk {

class 主視窗;

class JudgmentPanel : public ResultPanel {
  Q_OBJECT

 protected:
  // A hidden panel of the 結果窗 rectangle, opened by the judgment button of the name section.
  JudgmentPanel(主視窗* window, const QString& name, const Image* button);

  // A judgment button's own work, each part at its step of the opening.
  struct OwnWork {
    std::function<void()> beforeFront;  // before the panel comes to the front
    std::function<void()> afterFrame;   // after the 暗框 outlines, before the panel is shown
    std::function<void()> afterShown;   // after the panel is shown
  };

  // The opening of the judgment button: 重設判斷鈕 (the marker rings the button), then this panel brought to the
  // front of the main window's panels, framed with 暗框 and made visible, with the button's own work in its
  // places. No other panel is hidden or changed.
  void 開啟判斷窗(const OwnWork& work);

  主視窗* window_;

 private:
  const Image* button_;
};

}  // namespace tk
