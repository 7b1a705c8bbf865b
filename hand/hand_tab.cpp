/*
 * Gives a tab of the section its yellow ground, a picture named after the object for
 * Backdrop::Drawing, and a hidden start.
 */
#include "hand/hand_tab.h"

#include "pictures/palette.h"

namespace tk {

HandTab::HandTab(QWidget* section, 主視窗* window, const QString& name, const Place& place, Backdrop backdrop)
    : PicturePanel(section, name, -1, place), window_(window) {
  setBackColor(palette::kPanelYellow);
  if (backdrop == Backdrop::Drawing) setPicture(objectName());
  hide();
}

}  // namespace tk
