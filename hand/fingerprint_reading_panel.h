#pragma once
// 指紋解說窗: the reading of a hand's fingerprint combination, in the 結果窗 rectangle: a poem and five texts in the
// rows of a table. The fingerprint tab shows and hides it; only 指紋分析解說 writes its texts, and clearReading (the
// tab's mode switch) empties them.
#include "panels/result_panel.h"
#include "platform/image.h"
#include "platform/label.h"

namespace tk {

class 主視窗;

class FingerprintReadingPanel : public ResultPanel {
  Q_OBJECT

 public:
  explicit FingerprintReadingPanel(主視窗* window);

  // Writes the six texts of the combination of five finger states, thumb first, each as its finger's Tag holds it
  // ("0" 渦紋, "1" 流線紋). A combination of no entry leaves the texts as they were. Shows and hides nothing.
  void 指紋分析解說(const QString& 拇指, const QString& 食指, const QString& 中指, const QString& 無名指,
                    const QString& 小指);
  // Empties the six texts (the tab's mode switch).
  void clearReading();

  // Controls, back to front.
  Image* 指紋解說表 = nullptr;
  Label* 詩曰解說 = nullptr;
  Label* 性格解說 = nullptr;
  Label* 婚姻解說 = nullptr;
  Label* 運勢解說 = nullptr;
  Label* 健康解說 = nullptr;
  Label* 職業解說 = nullptr;
};

}  // namespace tk
