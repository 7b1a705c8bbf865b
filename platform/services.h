#pragma once
// The services of the system behind small interfaces, so that tests can give a temporary folder, another screen
// size, a recording browser or a recording message box without touching the user's files or desktop.
#include <QRect>
#include <QSize>
#include <QString>
#include <QUrl>

class QWidget;

namespace tk {

class MessageBoxService {
 public:
  virtual ~MessageBoxService() = default;
  // A modal message box with the critical icon, the title, the text (CR LF shown as a line break) and one OK
  // button; returns when the user has closed it.
  virtual void critical(QWidget* parent, const QString& title, const QString& text) = 0;
};

class BrowserService {
 public:
  virtual ~BrowserService() = default;
  // Opens the address in the system's browser; false when it could not be opened.
  virtual bool open(const QUrl& address) = 0;
};

class ScreenService {
 public:
  virtual ~ScreenService() = default;
  // The size of the screen, in pixels.
  virtual QSize size() const = 0;
  // The part of the screen that windows may take, without the desktop's panels and docks: in pixels, from the
  // screen's own top-left corner, as size() counts.
  virtual QRect availableArea() const = 0;
};

class ApplicationService {
 public:
  virtual ~ApplicationService() = default;
  // Ends the program at once: no further handler of the program runs.
  virtual void end() = 0;
};

// The real services: QMessageBox, QDesktopServices::openUrl, the primary screen, QCoreApplication::exit.
MessageBoxService& systemMessageBox();
BrowserService& systemBrowser();
ScreenService& systemScreen();
ApplicationService& systemApplication();

// What the windows are given of the system.
struct Services {
  QString programFolder;  // the program's folder (QCoreApplication::applicationDirPath() in the real program)
  QString strayFile;      // the stray file that start-up deletes when present
  QString siteAddress;    // the maker's web site: scheme and host, no trailing slash
  MessageBoxService* messageBox = nullptr;
  BrowserService* browser = nullptr;
  ScreenService* screen = nullptr;
  ApplicationService* application = nullptr;

  // The services of the real program, with the settings of the build.
  static Services system();
};

// Single instance: a QLockFile in the user's runtime folder. A lock left by a process that was killed does not
// block the next start.
class SingleInstanceLock {
 public:
  explicit SingleInstanceLock(const QString& lockFilePath);
  ~SingleInstanceLock();
  SingleInstanceLock(const SingleInstanceLock&) = delete;
  SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

  // False only when another instance holds the lock. True when this process now holds it, and also when no lock
  // can be made at all (the runtime folder missing or not writable): then the program runs unguarded rather than
  // never.
  bool tryLock();

  // <runtime folder>/tirn-kelvora.lock
  static QString defaultPath();

 private:
  struct Impl;
  Impl* impl_;
};

}  // namespace tk
