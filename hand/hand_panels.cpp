/*
 * Builds the hand-reading section as a hidden panel whose close button passes its click to the
 * feature menu, and makes hidden result panels in one shared rectangle.
 */
#include "hand/hand_panels.h"

#include "app/feature_menu.h"
#include "app/main_window.h"

namespace tk {

namespace {
const QColor kPanelColour(255, 250, 177);
}  // namespace

HandPanel::HandPanel(主視窗* window) : PicturePanel(window, QStringLiteral("手相分析窗")), window_(window) {
  setTwipsGeometry(240, 240, 10800, 5295);
  setBackColor(kPanelColour);
  hide();

  關閉功能 = new Image(this, QStringLiteral("關閉功能"), 1);
  關閉功能->setTwipsGeometry(10320, 180, 315, 315);
  關閉功能->setPicture(QStringLiteral("關閉功能"));
  connect(關閉功能, &Control::Click, this, [this] { window_->功能選項窗->關閉功能_Click(1); });
}

PicturePanel* createHandResultPanel(主視窗* window, const QString& name) {
  auto* panel = new PicturePanel(window, name);
  // Starts at 5640, 105 below the section's bottom edge of 240 + 5295 = 5535.
  panel->setTwipsGeometry(240, 5640, 11415, 3375);
  panel->setBackColor(kPanelColour);
  panel->hide();
  return panel;
}

}  // namespace tk
