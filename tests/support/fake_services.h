#pragma once
// Services for tests: a temporary program folder, a fixed screen, and recorders in place of the message box, the
// browser and the end of the program.
#include <QDir>
#include <QRect>
#include <QSize>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <functional>

#include "platform/services.h"

namespace tk::testing {

struct ShownMessage {
  QString title;
  QString text;
};

// Records each message instead of showing it; an optional hook runs while the "box is open" (for nesting checks).
class RecordingMessageBox : public MessageBoxService {
 public:
  void critical(QWidget*, const QString& title, const QString& text) override {
    messages.push_back({title, text});
    if (whileOpen) whileOpen();
  }
  QList<ShownMessage> messages;
  std::function<void()> whileOpen;
};

class RecordingBrowser : public BrowserService {
 public:
  bool open(const QUrl& address) override {
    opened.push_back(address.toString());
    return succeed;
  }
  QStringList opened;
  bool succeed = true;
};

class FixedScreen : public ScreenService {
 public:
  explicit FixedScreen(QSize s = {1280, 1024}) : screenSize(s) {}
  QSize size() const override { return screenSize; }
  QRect availableArea() const override { return area.isNull() ? QRect(QPoint(0, 0), screenSize) : area; }
  QSize screenSize;
  QRect area;  // the area the desktop leaves to windows; null for the whole screen
};

class RecordingApplication : public ApplicationService {
 public:
  void end() override { ++ends; }
  int ends = 0;
};

// Everything a window needs, in a temporary program folder.
struct FakeSystem {
  QTemporaryDir folder;
  RecordingMessageBox messageBox;
  RecordingBrowser browser;
  FixedScreen screen;
  RecordingApplication application;

  Services services() {
    Services s;
    s.programFolder = folder.path();
    s.strayFile = folder.path() + QStringLiteral("/t5_14.txt");
    s.siteAddress = QStringLiteral("https://www.example.com");
    s.messageBox = &messageBox;
    s.browser = &browser;
    s.screen = &screen;
    s.application = &application;
    return s;
  }
};

}  // namespace tk::testing
