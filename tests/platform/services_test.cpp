// The system services: the single-instance lock, the settings of the build, the message box and the end of the
// program.
#include "platform/services.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QWidget>

#include "build_settings.h"

using namespace tk;

class ServicesTest : public QObject {
  Q_OBJECT

 private slots:
  void onlyOneHolderOfTheLock() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tirn-kelvora.lock"));
    auto first = std::make_unique<SingleInstanceLock>(path);
    QVERIFY(first->tryLock());
    QVERIFY(first->tryLock());  // asking again keeps it
    SingleInstanceLock second(path);
    QVERIFY(!second.tryLock());

    // A running instance keeps its lock however long it has run.
    QFile lockFile(path);
    QVERIFY(lockFile.open(QIODevice::ReadWrite));
    QVERIFY(lockFile.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    lockFile.close();
    QVERIFY(!second.tryLock());

    first.reset();
    QVERIFY(second.tryLock());
  }

  void lockOfAKilledProcessIsTakenOver() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("tirn-kelvora.lock"));
    // What a killed instance leaves: the lock file naming a process that no longer runs.
    QFile stale(path);
    QVERIFY(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray("999999999\n") + QCoreApplication::applicationName().toUtf8() + '\n' +
                QSysInfo::machineHostName().toUtf8() + '\n');
    stale.close();
    SingleInstanceLock lock(path);
    QVERIFY(lock.tryLock());
    SingleInstanceLock second(path);
    QVERIFY(!second.tryLock());
  }

  // A lock that cannot be made is no other instance: the program starts.
  void unwritableLockPlaceDoesNotStopTheStart() {
    QTemporaryDir folder;
    QFile notAFolder(folder.filePath(QStringLiteral("file")));
    QVERIFY(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    SingleInstanceLock lock(folder.filePath(QStringLiteral("file/tirn-kelvora.lock")));
    QVERIFY(lock.tryLock());
  }

  void lockLivesInTheRuntimeFolder() {
    QCOMPARE(SingleInstanceLock::defaultPath(),
             QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) + QStringLiteral("/tirn-kelvora.lock"));
  }

  void systemServicesCarryTheBuildSettings() {
    const Services s = Services::system();
    QCOMPARE(s.programFolder, QCoreApplication::applicationDirPath());
    QCOMPARE(s.strayFile, QString::fromUtf8(build::雜散檔路徑));
    QCOMPARE(s.siteAddress, QString::fromUtf8(build::官網網址));
    QCOMPARE(s.messageBox, &systemMessageBox());
    QCOMPARE(s.browser, &systemBrowser());
    QCOMPARE(s.screen, &systemScreen());
    QCOMPARE(s.application, &systemApplication());
  }

  // The message's lines are the lines shown: a first line wider than half the screen is not wrapped in two.
  void messageBoxIsCriticalWithOneOk() {
    // At 12 pixels the line is wider than half the offscreen screen (800 pixels) and fits in three quarters of it.
    const QFont applicationFont = QApplication::font();
    QFont font = applicationFont;
    font.setPixelSize(12);
    QApplication::setFont(font);
    const QString first =
        QStringLiteral("非常抱歉 程式中尚無此字，您可自行的新增此文字，注意! 新增的筆劃錯誤將會失去準確性");
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0, labelWidth = 0, firstLineWidth = 0, halfScreen = 0;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      title = box->windowTitle();
      text = QTextDocumentFragment::fromHtml(box->text()).toPlainText();
      icon = box->icon();
      buttons = box->buttons().size();
      const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
      QVERIFY(label);
      labelWidth = label->contentsRect().width();
      firstLineWidth = label->fontMetrics().horizontalAdvance(first);
      halfScreen = box->screen()->availableGeometry().width() / 2;
      box->button(QMessageBox::Ok)->click();
    });
    systemMessageBox().critical(nullptr, QStringLiteral("查無此字"), first + QStringLiteral("\r\n第二行"));
    QApplication::setFont(applicationFont);
    QCOMPARE(title, QStringLiteral("查無此字"));
    QCOMPARE(text, first + QStringLiteral("\n第二行"));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, 1);
    QVERIFY(firstLineWidth > halfScreen);
    QVERIFY2(labelWidth >= firstLineWidth, qPrintable(QStringLiteral("%1 < %2").arg(labelWidth).arg(firstLineWidth)));
  }

  void endHidesTheWindowsAndLeavesTheEventLoop() {
    QWidget window;
    window.show();
    bool laterHandlerRan = false;
    QTimer::singleShot(0, [] { systemApplication().end(); });
    QTimer::singleShot(0, [&] { laterHandlerRan = true; });
    QTimer safety;
    safety.setSingleShot(true);
    connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    safety.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0);
    QVERIFY(!window.isVisible());
    QVERIFY(!laterHandlerRan);

    // Asked before the event loop runs, the end comes as soon as it starts.
    window.show();
    systemApplication().end();
    QVERIFY(!window.isVisible());
    safety.start(5000);
    QCOMPARE(QCoreApplication::exec(), 0);
  }
};

QTEST_MAIN(ServicesTest)
#include "services_test.moc"
