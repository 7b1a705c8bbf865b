// The message box on a screen of twice the density: its critical icon is as sharp as its text.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "platform/services.h"

using namespace tk;

class MessageBoxRatioTest : public QObject {
  Q_OBJECT

 private slots:
  void criticalIconHasTheScreensPixels() {
    QCOMPARE(qApp->devicePixelRatio(), 2.0);
    QMessageBox::Icon kind = QMessageBox::NoIcon;
    QPixmap icon;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box);
      kind = box->icon();
      if (const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgboxex_icon_label"))) icon = label->pixmap();
      box->button(QMessageBox::Ok)->click();
    });
    systemMessageBox().critical(nullptr, QStringLiteral("查無此字"), QStringLiteral("非常抱歉 程式中尚無此字"));
    QCOMPARE(kind, QMessageBox::Critical);
    // The size it had on a screen of one pixel to the point, drawn with twice the pixels each way.
    QCOMPARE(icon.devicePixelRatio(), 2.0);
    QCOMPARE(icon.deviceIndependentSize(), QSizeF(32, 32));
    QCOMPARE(icon.size(), QSize(64, 64));
  }
};

int main(int argc, char* argv[]) {
  // Qt takes the scale of the screens when the application starts.
  qputenv("QT_SCALE_FACTOR", "2");
  QApplication application(argc, argv);
  MessageBoxRatioTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "message_box_ratio_test.moc"
