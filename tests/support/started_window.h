#pragma once
// A main window started on the fake services and shown, and the pointer as the user moves it: every event goes
// through the window, so that rings, covers and panels take what lies under them.
#include <QtTest>
#include <memory>

#include "app/main_window.h"
#include "pictures/fonts.h"
#include "platform/twips.h"
#include "support/fake_services.h"

namespace tk::testing {

// The centre of a control in the pixels of the window it stands in.
inline QPoint centreIn(const QWidget* window, const QWidget* control) {
  return control->mapTo(window, control->rect().center());
}

struct StartedWindow {
  FakeSystem system;
  std::unique_ptr<主視窗> window;
  bool exposed = false;  // whether the window was shown on the screen in time

  // Makes and loads the window on a screen of the given size, as the program starts, and waits until it is shown.
  // The area left to windows is the whole screen unless given.
  explicit StartedWindow(QSize screenSize = {1280, 1024}, QRect availableArea = {}) {
    setApplicationFont();
    system.screen.screenSize = screenSize;
    system.screen.area = availableArea;
    window = std::make_unique<主視窗>(system.services());
    window->Load();
    exposed = QTest::qWaitForWindowExposed(window.get());
    // The window builds its hidden panels right after its first frame; the tests need them at once.
    window->建立其餘面板();
  }

  QWindow* handle() const { return window->windowHandle(); }
  QPoint centreOf(const QWidget* control) const { return centreIn(window.get(), control); }
  // A point given in twips within a panel, in the window's pixels.
  QPoint in(const QWidget* panel, double x, double y) const { return panel->mapTo(window.get(), pxPoint(x, y)); }

  void click(QPoint at, Qt::MouseButton button = Qt::LeftButton) { QTest::mouseClick(handle(), button, {}, at); }
  void click(const QWidget* control, Qt::MouseButton button = Qt::LeftButton) { click(centreOf(control), button); }
  void move(QPoint at) { QTest::mouseMove(handle(), at); }
  void move(const QWidget* control) { move(centreOf(control)); }
  void press(QPoint at, Qt::MouseButton button = Qt::LeftButton) { QTest::mousePress(handle(), button, {}, at); }
  void press(const QWidget* control, Qt::MouseButton button = Qt::LeftButton) { press(centreOf(control), button); }
  void release(QPoint at, Qt::MouseButton button = Qt::LeftButton) { QTest::mouseRelease(handle(), button, {}, at); }
  void release(const QWidget* control, Qt::MouseButton button = Qt::LeftButton) { release(centreOf(control), button); }
};

}  // namespace tk::testing
