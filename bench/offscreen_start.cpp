// offscreen-start bare|floor|program [quit]: the three windows of bench/startup.sh on Qt's offscreen platform,
// where no display tells when a frame is shown. Each prints, at its first frame, the CLOCK_MONOTONIC time in ms,
// and then waits to be ended (startup-probe --offscreen reads that line), or with "quit" ends there, so that a
// profiler (valgrind --tool=callgrind) can take the whole start-up. "program" starts as the real program does.
#include <time.h>

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QTimer>
#include <cstdio>
#include <cstring>
#include <memory>

#include "app/main_window.h"
#include "pictures/fonts.h"
#include "platform/services.h"

namespace {

double nowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// Reports the first paint of the watched window, once it has been handled.
class FirstFrame : public QObject {
 public:
  FirstFrame(QWidget* window, bool quit) : quit_(quit) { window->installEventFilter(this); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_) {
      seen_ = true;
      QTimer::singleShot(0, [this] {
        std::printf("%.3f\n", nowMs());
        std::fflush(stdout);
        if (quit_) QCoreApplication::quit();
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool quit_;
  bool seen_ = false;
};

std::unique_ptr<QWidget> yardstick(bool withText) {
  auto window = std::make_unique<QWidget>(nullptr, Qt::Window | Qt::FramelessWindowHint);
  window->setFixedSize(791, 615);
  QPalette palette = window->palette();
  palette.setColor(QPalette::Window, QColor(150, 98, 0));
  window->setPalette(palette);
  window->setAutoFillBackground(true);
  if (withText) {
    QFont kai(QStringLiteral("AR PL UKai TW"));
    kai.setPixelSize(21);
    QFont ming(QStringLiteral("AR PL UMing TW"));
    ming.setPixelSize(21);
    ming.setBold(true);
    auto* first = new QLabel(QStringLiteral("姓名吉凶分析 手相吉凶分析"), window.get());
    first->setFont(kai);
    first->move(60, 60);
    auto* second = new QLabel(QStringLiteral("影響人生比例 使用說明"), window.get());
    second->setFont(ming);
    second->move(60, 120);
  }
  return window;
}

}  // namespace

int main(int argc, char* argv[]) {
  const char* which = argc > 1 ? argv[1] : "program";
  const bool quit = argc > 2 && std::strcmp(argv[2], "quit") == 0;
  std::unique_ptr<tk::SingleInstanceLock> instance;
  if (std::strcmp(which, "program") == 0) {
    instance = std::make_unique<tk::SingleInstanceLock>(tk::SingleInstanceLock::defaultPath());
    if (!instance->tryLock()) return 0;
  }
  QApplication application(argc, argv);
  std::unique_ptr<QWidget> window;
  std::unique_ptr<FirstFrame> watch;
  if (std::strcmp(which, "program") == 0) {
    tk::setApplicationFont();
    auto* program = new tk::主視窗(tk::Services::system());
    window.reset(program);
    watch = std::make_unique<FirstFrame>(program, quit);
    program->Load();
  } else {
    window = yardstick(std::strcmp(which, "floor") == 0);
    watch = std::make_unique<FirstFrame>(window.get(), quit);
    window->show();
  }
  return application.exec();
}
