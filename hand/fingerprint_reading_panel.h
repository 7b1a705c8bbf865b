#pragma once
// 指紋解說窗: the reading of a hand's fingerprint combination, in the 結果窗 rectangle: a poem and five texts in a
// table.
#include "platform/picture_panel.h"

namespace tk {

class 主視窗;

class FingerprintReadingPanel : public PicturePanel {
  Q_OBJECT

 public:
  explicit FingerprintReadingPanel(主視窗* window);

 private:
  主視窗* window_;
};

}  // namespace tk
