// The help window: opened from the settings panel in the main window's place, its three-state exit, and the main
// window's return however the help window closes.
#include <QtTest>

#include "app/feature_menu.h"
#include "app/help_window.h"
#include "app/main_window.h"
#include "app/settings_panel.h"
#include "support/started_window.h"

using tk::Image;
using tk::主視窗;
using tk::說明視窗;
using tk::testing::centreIn;

namespace {

struct Started : tk::testing::StartedWindow {
  Started() {
    if (!exposed) qFatal("main window not exposed");
  }

  // Opens the settings panel and clicks its help button, as the user does.
  說明視窗* openHelp() {
    click(window->功能選項窗->說明設定);
    click(window->設定視窗->使用說明);
    說明視窗* help = window->說明;
    if (help && !QTest::qWaitForWindowExposed(help)) qFatal("help window not exposed");
    return help;
  }
};

}  // namespace

class HelpWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void opensCentredFramelessInPlaceOfTheMainWindow();
  void exitHoverPressAndReleaseBringTheMainWindowBack();
  void closingByTheWindowManagerBringsTheMainWindowBack();
  void textsStayInsideTheirFrames();
};

void HelpWindowTest::opensCentredFramelessInPlaceOfTheMainWindow() {
  Started s;
  const QPoint mainPlace = s.window->pos();
  說明視窗* help = s.openHelp();
  QVERIFY(help);
  QVERIFY(s.window->isHidden());
  QVERIFY(help->isWindow() && help->isVisible());
  QVERIFY(help->windowFlags().testFlag(Qt::FramelessWindowHint));
  QVERIFY(help->windowFlags().testFlag(Qt::Tool));  // no task-bar entry
  QCOMPARE(help->size(), QSize(621, 430));
  // (1280 − 621) / 2 = 329.5 and (1024 − 430) / 2 = 297 on the fixed screen.
  QVERIFY2(qAbs(help->x() - 329.5) <= 0.5 && help->y() == 297,
           qPrintable(QString("%1,%2").arg(help->x()).arg(help->y())));
  QCOMPARE(help->frameRings(), (QList<QColor>{QColor(38, 38, 38), QColor(38, 38, 38), QColor(38, 38, 38)}));

  // Not draggable: a press and a move on its surface leave it where it is.
  const QPoint surface(300, 30);  // bare, between the red frame and the pictures
  QTest::mousePress(help->windowHandle(), Qt::LeftButton, {}, surface);
  QTest::mouseMove(help->windowHandle(), surface + QPoint(40, 300));
  QTest::mouseRelease(help->windowHandle(), Qt::LeftButton, {}, surface + QPoint(40, 300));
  QVERIFY(qAbs(help->x() - 329.5) <= 0.5 && help->y() == 297);
  QVERIFY(s.window->isHidden());

  help->close();
  QCOMPARE(s.window->pos(), mainPlace);
}

void HelpWindowTest::exitHoverPressAndReleaseBringTheMainWindowBack() {
  Started s;
  QPointer<說明視窗> help = s.openHelp();
  QVERIFY(help);
  QWindow* window = help->windowHandle();
  Image* exit = help->離開;
  auto look = [&] { return exit->Picture() + "/" + exit->Tag(); };
  const QPoint onExit = centreIn(help, exit);
  const QPoint surface(300, 30);  // bare, between the red frame and the pictures

  QCOMPARE(look(), QStringLiteral("小離開(0)/0"));
  QTest::mouseMove(window, onExit);
  QCOMPARE(look(), QStringLiteral("小離開(1)/1"));
  QTest::mouseMove(window, centreIn(help, help->Label2));  // another control: the hover look stays
  QCOMPARE(look(), QStringLiteral("小離開(1)/1"));
  QTest::mouseMove(window, surface);
  QCOMPARE(look(), QStringLiteral("小離開(0)/0"));
  QTest::mouseMove(window, onExit);

  // The press only shows the pressed look; the release closes.
  QTest::mousePress(window, Qt::LeftButton, {}, onExit);
  QCOMPARE(look(), QStringLiteral("小離開(2)/1"));
  QVERIFY(s.window->isHidden());
  QVERIFY(help->isVisible());
  QTest::mouseRelease(window, Qt::LeftButton, {}, onExit);
  QVERIFY(!s.window->isHidden());
  QVERIFY(s.window->說明.isNull());
  QTRY_VERIFY(help.isNull());
  // The main window comes back as it was left: the settings panel still open on the menu.
  QVERIFY(!s.window->設定視窗->isHidden());
  QVERIFY(!s.window->功能選項窗->isHidden());

  // Opened again, it is loaded anew: the exit shows its normal look.
  help = s.openHelp();
  QVERIFY(help);
  QCOMPARE(help->離開->Picture(), QStringLiteral("小離開(0)"));
  QCOMPARE(help->離開->Tag(), QStringLiteral("0"));
  QVERIFY(s.window->isHidden());
}

void HelpWindowTest::closingByTheWindowManagerBringsTheMainWindowBack() {
  Started s;
  QPointer<說明視窗> help = s.openHelp();
  QVERIFY(help);
  QVERIFY(help->close());
  QVERIFY(!s.window->isHidden());
  QVERIFY(s.window->說明.isNull());
  QTRY_VERIFY(help.isNull());

  help = s.openHelp();
  QVERIFY(help);
  QVERIFY(s.window->isHidden());
}

void HelpWindowTest::textsStayInsideTheirFrames() {
  Started s;
  說明視窗* help = s.openHelp();
  QVERIFY(help);
  // Inside the red frame Shape1 (3 pixels wide, (24, 16) to (441, 345)) for the columns beside the pictures; the
  // red columns and the steps below inside the window's dark frame (3 pixels).
  const QRect shapeInside(27, 19, 411, 323);
  const QRect windowInside = help->rect().adjusted(3, 3, -3, -3);
  for (int i = 0; i < 3; ++i) {
    const QRect caption = help->Label1[i]->geometry();
    QVERIFY2(shapeInside.contains(caption), qPrintable(QString("Label1(%1) %2,%3 %4x%5")
                                                           .arg(i)
                                                           .arg(caption.x())
                                                           .arg(caption.y())
                                                           .arg(caption.width())
                                                           .arg(caption.height())));
    QVERIFY(!caption.intersects(help->Image1[i]->geometry()));
  }
  const QRect red = help->Label2->geometry();
  QVERIFY2(windowInside.contains(red) && !red.intersects(help->離開->geometry()) && red.left() >= 441,
           qPrintable(QString("Label2 %1,%2 %3x%4").arg(red.x()).arg(red.y()).arg(red.width()).arg(red.height())));
  const QRect steps = help->Label1[3]->geometry();
  QVERIFY2(windowInside.contains(steps) && steps.top() >= 345,
           qPrintable(
               QString("Label1(3) %1,%2 %3x%4").arg(steps.x()).arg(steps.y()).arg(steps.width()).arg(steps.height())));
  help->close();
}

QTEST_MAIN(HelpWindowTest)
#include "app_help_test.moc"
