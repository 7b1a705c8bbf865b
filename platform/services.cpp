#include "platform/services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QLabel>
#include <QLockFile>
#include <QMessageBox>
#include <QMetaObject>
#include <QScreen>
#include <QStandardPaths>
#include <QThread>
#include <QWidget>
#include <algorithm>

#include "build_settings.h"
#include "pictures/catalogue.h"

namespace tk {
namespace {

class SystemMessageBox : public MessageBoxService {
 public:
  void critical(QWidget* parent, const QString& title, const QString& text) override {
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox box(QMessageBox::Critical, title, QString(), QMessageBox::Ok, parent);
    // The text as it is given, its lines a little apart: the Ming face's lines would touch.
    box.setTextFormat(Qt::RichText);
    box.setText(
        QStringLiteral("<p style=\"white-space:pre-wrap; line-height:125%\">%1</p>").arg(shown.toHtmlEscaped()));
    keepLinesWhole(box, shown);
    drawIconAtScreenRatio(box);
    box.exec();
  }

 private:
  // The critical icon as sharp as the text on a screen of any density: Qt's own has 32 pixels only, which a screen
  // of twice the density shows doubled. The box keeps its icon kind; only the picture shown changes.
  static void drawIconAtScreenRatio(QMessageBox& box) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"));
    if (!label) return;
    label->setPixmap(pictures::picture(QStringLiteral("message box critical icon"), box.devicePixelRatio()));
  }

  // Each line of a message is one line on the screen where the screen is wide enough: QMessageBox wraps a text wider
  // than half the screen, which breaks a long first line in two. A label as wide as the widest line keeps it whole.
  static void keepLinesWhole(QMessageBox& box, const QString& text) {
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (!label) return;
    const QFontMetrics metrics(label->font());
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n')))
      widest = std::max(widest, metrics.horizontalAdvance(line));
    const QScreen* screen = box.screen();
    const int room = screen ? screen->availableGeometry().width() * 3 / 4 : widest;
    label->setMinimumWidth(std::min(widest + metrics.averageCharWidth(), room));
  }
};

class SystemBrowser : public BrowserService {
 public:
  // Straight to the desktop's URL handler: no shell and no command line, so the address cannot run anything.
  bool open(const QUrl& address) override { return QDesktopServices::openUrl(address); }
};

class SystemScreen : public ScreenService {
 public:
  QSize size() const override {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize();
  }
  QRect availableArea() const override {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry().translated(-screen->geometry().topLeft()) : QRect();
  }
};

class SystemApplication : public ApplicationService {
 public:
  void end() override {
    // Hidden windows take no more input, and the events already queued are dropped, so no handler of the program
    // runs after the one that asked for the end has returned.
    for (QWidget* window : QApplication::topLevelWidgets()) window->hide();
    QCoreApplication::removePostedEvents(nullptr);
    if (QThread::currentThread()->loopLevel() > 0) {
      QCoreApplication::exit(0);
    } else {
      // Before the event loop runs, exit() would be lost; a queued quit ends exec() as soon as it starts.
      QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
    }
  }
};

}  // namespace

MessageBoxService& systemMessageBox() {
  static SystemMessageBox service;
  return service;
}

BrowserService& systemBrowser() {
  static SystemBrowser service;
  return service;
}

ScreenService& systemScreen() {
  static SystemScreen service;
  return service;
}

ApplicationService& systemApplication() {
  static SystemApplication service;
  return service;
}

Services Services::system() {
  Services s;
  s.programFolder = QCoreApplication::applicationDirPath();
  s.strayFile = QString::fromUtf8(build::雜散檔路徑);
  s.siteAddress = QString::fromUtf8(build::官網網址);
  s.messageBox = &systemMessageBox();
  s.browser = &systemBrowser();
  s.screen = &systemScreen();
  s.application = &systemApplication();
  return s;
}

struct SingleInstanceLock::Impl {
  explicit Impl(const QString& path) : file(path) {
    // Only a lock whose process is gone counts as stale (Qt checks the process it names); the age of the lock plays
    // no part, so an instance that has run for hours keeps its lock.
    file.setStaleLockTime(0);
  }
  QLockFile file;
};

SingleInstanceLock::SingleInstanceLock(const QString& lockFilePath) : impl_(new Impl(lockFilePath)) {}

SingleInstanceLock::~SingleInstanceLock() { delete impl_; }

bool SingleInstanceLock::tryLock() {
  if (impl_->file.isLocked() || impl_->file.tryLock(0)) return true;
  // Only another running instance ends the start; a lock that cannot be made at all (no runtime folder, no
  // permission) must not keep the program from ever starting.
  return impl_->file.error() != QLockFile::LockFailedError;
}

QString SingleInstanceLock::defaultPath() {
  return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/tirn-kelvora.lock");
}

}  // namespace tk
