#pragma once
// 說明視窗: the help window, the program's second top-level window. While it is open the main window is hidden.
// It is made anew at each opening and deletes itself when closed, so every opening starts from the design.
#include <array>

#include "platform/image.h"
#include "platform/label.h"
#include "platform/picture_panel.h"

class QCloseEvent;

namespace tk {

class 主視窗;

// No Q_OBJECT: moc skips classes with names outside ASCII, and this window declares no signals or properties of
// its own (its handlers are plain member functions connected to its controls' signals).
class 說明視窗 : public PicturePanel {
 public:
  explicit 說明視窗(主視窗* main);

  // Draws the frame and centres the window on the screen; run once, before the window is first shown.
  void Load();

  // Controls, back to front.
  std::array<Image*, 3> Image1{};
  std::array<Label*, 4> Label1{};  // (0)..(2) the vertical captions, (3) the three steps at the bottom
  Label* Label2 = nullptr;
  Image* 離開 = nullptr;

 protected:
  // Closed by any other way than its exit (the window manager's close), the main window must come back all the
  // same: the program never runs without a visible window.
  void closeEvent(QCloseEvent* event) override;

 private:
  void 說明視窗_MouseMove();
  void 離開_MouseMove();
  void 離開_MouseDown();
  void 離開_MouseUp();

  主視窗* main_;
};

}  // namespace tk
