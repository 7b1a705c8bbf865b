#pragma once
// A started main window with the hand-reading section opened from the menu, and the places the pointer visits
// there. Every event goes through the window, so each spot reaches what lies on top of it.
#include <QtTest>

#include "app/feature_menu.h"
#include "app/main_window.h"
#include "hand/fingerprint_panel.h"
#include "hand/fingerprint_reading_panel.h"
#include "hand/hand_explanation_panel.h"
#include "hand/hand_panel.h"
#include "hand/hand_shape_panel.h"
#include "hand/nail_panel.h"
#include "support/started_window.h"

namespace tk::testing {

class HandSection : public StartedWindow {
 public:
  HandSection()
      : section(window->手相分析窗),
        shapes(section->手形分析窗),
        nails(section->指甲分析窗),
        explanation(window->手相解說窗) {}

  // Opens the section from the menu, as the user does.
  bool open() {
    if (!exposed) return false;
    click(window->功能選項窗->功能選項[1]);
    return section->isVisible();
  }
  void close() { click(section->關閉功能); }
  void chooseTab(int index) { click(section->手相功能[index]); }

  // The main window's panels front to back, as they lie now.
  QStringList stacking() const {
    QStringList frontToBack;
    const QObjectList children = window->children();
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
      if (qobject_cast<const QWidget*>(*it) && (*it)->objectName().endsWith(QStringLiteral("窗"))) {
        frontToBack << (*it)->objectName();
      }
    }
    return frontToBack;
  }

  HandPanel* section = nullptr;
  HandShapePanel* shapes = nullptr;
  NailPanel* nails = nullptr;
  HandExplanationPanel* explanation = nullptr;
};

}  // namespace tk::testing
