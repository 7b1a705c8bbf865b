#pragma once
// What the three tabs of the hand-reading section share: a pale yellow panel below the row of tabs, hidden until
// its tab is chosen, that shows its drawing as its own picture (over the drawing the pointer is over the panel's
// surface), and the line pitch of the summary the hand-shape and nail tabs write under their drawing.
#include "platform/picture_panel.h"

namespace tk {

class 主視窗;

class HandTab : public PicturePanel {
  Q_OBJECT

 protected:
  // What the tab's panel shows beneath its controls: its colour alone, or its drawing, the catalogue picture of
  // the panel's name.
  enum class Backdrop { Plain, Drawing };

  // The tab's panel on the section.
  HandTab(QWidget* section, 主視窗* window, const QString& name, const Place& place, Backdrop backdrop);

  // The Kai face's own spacing would carry the summary's second line past the foot of the tab.
  static constexpr int kSummaryPitch = 22;

  主視窗* window_;
};

}  // namespace tk
