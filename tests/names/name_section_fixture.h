#pragma once
// A started main window with the name section open, and the ways a user reaches it: pointer events through the
// window (so rings and covers take what lies under them), keys and typed characters into a box.
#include <QtTest>
#include <memory>

#include "app/feature_menu.h"
#include "app/main_window.h"
#include "app/settings_panel.h"
#include "names/name_panel.h"
#include "pictures/fonts.h"
#include "platform/twips.h"
#include "support/fake_services.h"

namespace tk::testing {

class NameSection {
 public:
  NameSection() {
    installFontSubstitutions();
    window = std::make_unique<主視窗>(system.services());
    window->Load();
    panel = window->姓名分析窗;
  }

  // Opens the name section from the menu, as the user does.
  bool open() {
    if (!QTest::qWaitForWindowExposed(window.get())) return false;
    click(window->功能選項窗->功能選項[0]);
    return panel->isVisible();
  }

  // The centre of a control in window pixels, wherever it stands in the window.
  QPoint centreOf(const QWidget* control) const { return control->mapTo(window.get(), control->rect().center()); }
  // A point of the name section given in twips within the section.
  QPoint inSection(double x, double y) const { return panel->mapTo(window.get(), pxPoint(x, y)); }

  void click(QPoint at) { QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, at); }
  void click(const QWidget* control) { click(centreOf(control)); }
  void move(QPoint at) { QTest::mouseMove(window->windowHandle(), at); }
  void move(const QWidget* control) { move(centreOf(control)); }

  // Types one character or key text into a box, replacing what it holds as the box's own focus selection does.
  static void type(TextBox* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text, {});
  }

  // Chooses a sex and fills the four boxes through their texts, each raising its Change.
  void enterName(const QStringList& boxes, int sex = 0) {
    click(panel->男女選項[sex]);
    for (int i = 0; i < 4; ++i) panel->字[i]->setText(boxes.value(i));
  }

  FakeSystem system;
  std::unique_ptr<主視窗> window;
  NamePanel* panel = nullptr;
};

}  // namespace tk::testing
