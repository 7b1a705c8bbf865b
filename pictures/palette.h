#pragma once
// The colours of the window design, each named once, for controls and pictures alike.
#include <QColor>

namespace tk::palette {

// The pale yellow of the menu, the sections, the result panels and the help window.
inline const QColor kPanelYellow{255, 250, 177};
// The red of frames, dividers, corner squares, notices, the hover colour of labels and the words of red pictures'
// frames: RGB(192,0,0).
inline const QColor kDesignRed{192, 0, 0};
// The red of the words in the hover pictures of the image buttons.
inline const QColor kWordRed{196, 0, 0};
// The red of the hand-drawn rings.
inline const QColor kRingRed{255, 0, 0};
// The grey of the 暗框 outlines.
inline const QColor kFrameGrey{38, 38, 38};
// The brown of the boxes around the judgment pictures.
inline const QColor kBoxBrown{128, 64, 0};
// The grey of the menu's link label.
inline const QColor kLinkGrey{128, 128, 128};
// The brown of the main window behind its panels.
inline const QColor kWindowBrown{150, 98, 0};
// The green of the settings panel.
inline const QColor kSettingsGreen{212, 255, 212};
// The dark grey of the notice's shadow copy on the name section and of the number the numerology panel judges.
inline const QColor kDarkGrey{64, 64, 64};
// Black text: labels are drawn in black on the pale panels whatever the desktop's theme.
inline const QColor kText{0, 0, 0};

}  // namespace tk::palette
