/*
 * Maps a frame style to its list of ring colours and hands that to the panel, which keeps it for
 * painting.
 */
#include "panels/frames.h"

#include "pictures/palette.h"

namespace tk {

void 繪製外框(PicturePanel* target, 外框樣式 style) {
  switch (style) {
    case 外框樣式::暗框:
      target->setFrameRings({palette::kFrameGrey, palette::kFrameGrey, palette::kFrameGrey});
      break;
    case 外框樣式::藍框:
      target->setFrameRings({QColor(0, 19, 140), QColor(0, 29, 160), QColor(0, 61, 220), QColor(128, 128, 128)});
      break;
  }
}

}  // namespace tk
