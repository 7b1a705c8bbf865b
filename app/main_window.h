#pragma once
// 主視窗: the one main window. It owns the character table and every panel; the panels reach one another through
// it. Its handlers are the window's own (start-up, dragging, the end button).
#include <QPointF>
#include <QPointer>
#include <QTimer>

#include "dictionary/character_table.h"
#include "dictionary/record_file.h"
#include "platform/image.h"
#include "platform/picture_panel.h"
#include "platform/services.h"

namespace tk {

class FeatureMenu;
class NamePanel;
class SettingsPanel;
class HandPanel;
class HandExplanationPanel;
class FingerprintReadingPanel;
class PersonalityPanel;
class NumerologyPanel;
class ThreeTalentPanel;
class SpiritPanel;
class 說明視窗;

// No Q_OBJECT: moc skips a class whose name begins outside ASCII (it writes nothing, and the link then misses the
// vtable). The window declares no signals, slots or properties of its own; its connections take member pointers.
class 主視窗 : public PicturePanel {
 public:
  explicit 主視窗(const Services& services);
  ~主視窗() override;

  // The Load event: start-up from the stray file on (the single-instance test is main()'s, made before any window
  // exists), ending with 調整視窗大小, which shows the window.
  void Load();
  void 調整視窗大小();

  // Builds the panels that are not on view in the first frame, in the design's stacking order. The window runs it
  // right after its first frame; a call before that (or a second call) is harmless, so that anything needing a
  // panel can make sure of it.
  void 建立其餘面板();

  const Services& services() const { return services_; }
  // Ends the program at once.
  void 結束程式();

  // State of the window.
  CharacterTable 字庫;
  // What the user's rows of 字庫 were read from, for the saves to compare with the record file as it then stands.
  RecordFileState recordFileState;
  float 拖曳起點X = 0;
  float 拖曳起點Y = 0;

  // Panels, children of the window. Front to back as the design stacks them: 設定視窗, 指紋解說窗, 手相解說窗,
  // 性格判斷窗, 數理靈動窗, 理數判斷窗, 三才分析窗, 功能選項窗, 姓名分析窗, 手相分析窗. Only the menu exists before
  // the first frame.
  SettingsPanel* 設定視窗 = nullptr;
  FingerprintReadingPanel* 指紋解說窗 = nullptr;
  HandExplanationPanel* 手相解說窗 = nullptr;
  PersonalityPanel* 性格判斷窗 = nullptr;
  SpiritPanel* 數理靈動窗 = nullptr;
  NumerologyPanel* 理數判斷窗 = nullptr;
  ThreeTalentPanel* 三才分析窗 = nullptr;
  FeatureMenu* 功能選項窗 = nullptr;
  NamePanel* 姓名分析窗 = nullptr;
  HandPanel* 手相分析窗 = nullptr;

  // The end button and its picture stores.
  Image* 縮小 = nullptr;
  Image* 縮小圖凸 = nullptr;
  Image* 縮小圖凹 = nullptr;
  // 更新查詢: the one timer of the window's design, which nothing ever starts. It stays, stopped, so that the
  // window holds every control its design names; were it started, its handler would only stop it again.
  QTimer* 更新查詢 = nullptr;

  // The help window, while it is open.
  QPointer<說明視窗> 說明;

 protected:
  void mouseMoveEvent(QMouseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void 主視窗_MouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y);
  void 主視窗_MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers shift, double x, double y);
  void 縮小_MouseDown();
  void 縮小_MouseUp();
  void 更新查詢_Timer();
  // The 暗框 frames of start-up on the panels that exist, in the design's order.
  void 繪製面板外框();

  Services services_;
  bool 其餘面板已建立_ = false;
  bool 其餘面板已排定_ = false;
  // The pointer's place on the screen, in pixels, during the move event being handled (see 主視窗_MouseMove).
  QPointF pointerOnScreen_;
};

}  // namespace tk
