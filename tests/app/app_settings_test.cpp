// The settings panel: its chooser of web pages, the open button, its three-state exit and the ways it is hidden.
// Everything is driven by pointer events through the main window, as the user would.
#include <QtTest>

#include "app/feature_menu.h"
#include "app/main_window.h"
#include "app/settings_panel.h"
#include "names/name_panel.h"
#include "platform/label.h"
#include "support/started_window.h"

using tk::Image;

namespace {

struct Started : tk::testing::StartedWindow {
  Started() {
    if (!exposed) qFatal("main window not exposed");
  }
  void openSettings() { click(window->功能選項窗->說明設定); }
  tk::SettingsPanel* panel() { return window->設定視窗; }
  // A place on the panel's bare surface, left of the version label and below the chooser.
  QPoint panelSurface(int dy = 0) { return panel()->mapTo(window.get(), QPoint(8, 110 + dy)); }
};

QStringList shownChoices(tk::SettingsPanel* panel) {
  QStringList shown;
  for (Image* choice : panel->網頁選擇)
    if (!choice->isHidden()) shown << choice->objectName();
  return shown;
}

}  // namespace

class SettingsPanelTest : public QObject {
  Q_OBJECT

 private slots:
  void opensFramedInBlueAndStaysOpenOnASecondClick();
  void chooserKeepsTheChosenPageInTagAndOverlays();
  void openButtonOpensThePageOfTheTagOnRelease_data();
  void openButtonOpensThePageOfTheTagOnRelease();
  void aPageThatCannotOpenIsReported();
  void exitHoverPressAndReopen();
  void hiddenByChoosingASection();
  void hiddenByClosingTheNameSection();
};

void SettingsPanelTest::opensFramedInBlueAndStaysOpenOnASecondClick() {
  Started s;
  QVERIFY(s.panel()->isHidden());
  s.openSettings();
  QVERIFY(!s.panel()->isHidden());
  const QList<QColor> blue{QColor(0, 19, 140), QColor(0, 29, 160), QColor(0, 61, 220), QColor(128, 128, 128)};
  QCOMPARE(s.panel()->frameRings(), blue);
  // It lies above the menu: the pointer over its exit reaches the exit.
  QCOMPARE(s.window->childAt(s.centreOf(s.panel()->離開)), s.panel()->離開);

  s.openSettings();
  QVERIFY(!s.panel()->isHidden());
  QCOMPARE(s.panel()->frameRings(), blue);
}

void SettingsPanelTest::chooserKeepsTheChosenPageInTagAndOverlays() {
  Started s;
  s.openSettings();
  tk::SettingsPanel* p = s.panel();
  QCOMPARE(p->開啟網頁->Tag(), QStringLiteral("0"));
  QCOMPARE(shownChoices(p), (QStringList{"網頁選擇(1)", "網頁選擇(2)"}));

  const struct {
    int choice;
    QStringList shown;
  } steps[] = {{1, {"網頁選擇(0)", "網頁選擇(2)"}},
               {2, {"網頁選擇(0)", "網頁選擇(1)"}},
               {0, {"網頁選擇(1)", "網頁選擇(2)"}},
               {2, {"網頁選擇(0)", "網頁選擇(1)"}}};
  for (const auto& step : steps) {
    s.click(p->網頁選擇[step.choice]);
    QCOMPARE(p->開啟網頁->Tag(), QString::number(step.choice));
    QCOMPARE(shownChoices(p), step.shown);
    // The chosen place now shows the background, which reacts to nothing.
    s.click(p->網頁選擇[step.choice]);
    QCOMPARE(p->開啟網頁->Tag(), QString::number(step.choice));
    QCOMPARE(shownChoices(p), step.shown);
  }

  // The choice outlives the panel's closing and reopening.
  s.click(p->網頁選擇[1]);
  s.move(p->離開);
  s.press(p->離開);
  s.release(p->離開);
  QVERIFY(p->isHidden());
  s.openSettings();
  QCOMPARE(p->開啟網頁->Tag(), QStringLiteral("1"));
  QCOMPARE(shownChoices(p), (QStringList{"網頁選擇(0)", "網頁選擇(2)"}));
}

void SettingsPanelTest::openButtonOpensThePageOfTheTagOnRelease_data() {
  QTest::addColumn<int>("choice");
  QTest::addColumn<Qt::MouseButton>("button");
  QTest::addColumn<QString>("address");
  QTest::newRow("繁體中文網") << 0 << Qt::LeftButton << "https://www.example.com/5T/5t.htm";
  QTest::newRow("問題留言版") << 1 << Qt::LeftButton << "https://www.example.com/txt.htm";
  QTest::newRow("官方網站") << 2 << Qt::LeftButton << "https://www.example.com";
  QTest::newRow("問題留言版, right button") << 1 << Qt::RightButton << "https://www.example.com/txt.htm";
}

void SettingsPanelTest::openButtonOpensThePageOfTheTagOnRelease() {
  QFETCH(int, choice);
  QFETCH(Qt::MouseButton, button);
  QFETCH(QString, address);
  Started s;
  s.openSettings();
  tk::SettingsPanel* p = s.panel();
  if (choice != 0) s.click(p->網頁選擇[choice]);

  const QPoint onButton = s.centreOf(p->開啟網頁);
  s.press(onButton, button);
  // Pressed: the button stays (so that it gets the release) but shows nothing, and the background's sunken button
  // shows through. Nothing opens yet.
  QVERIFY(!p->開啟網頁->isHidden());
  QCOMPARE(p->開啟網頁->Picture(), QString());
  QVERIFY(s.system.browser.opened.isEmpty());

  s.release(onButton, button);
  QCOMPARE(s.system.browser.opened, QStringList{address});
  QCOMPARE(p->開啟網頁->Picture(), QStringLiteral("開啟網頁"));
  QVERIFY(s.system.messageBox.messages.isEmpty());
}

void SettingsPanelTest::aPageThatCannotOpenIsReported() {
  Started s;
  s.system.browser.succeed = false;
  s.openSettings();
  tk::SettingsPanel* p = s.panel();
  QString pictureWhileReported;
  s.system.messageBox.whileOpen = [&] { pictureWhileReported = p->開啟網頁->Picture(); };

  s.click(p->開啟網頁);
  QCOMPARE(s.system.browser.opened, QStringList{"https://www.example.com/5T/5t.htm"});
  QCOMPARE(s.system.messageBox.messages.size(), 1);
  QVERIFY(s.system.messageBox.messages[0].text.contains("https://www.example.com/5T/5t.htm"));
  // The report comes while the button is still pressed; the raised look comes back after it.
  QCOMPARE(pictureWhileReported, QString());
  QCOMPARE(p->開啟網頁->Picture(), QStringLiteral("開啟網頁"));
}

void SettingsPanelTest::exitHoverPressAndReopen() {
  Started s;
  s.openSettings();
  tk::SettingsPanel* p = s.panel();
  Image* exit = p->離開;
  auto look = [&] { return exit->Picture() + "/" + exit->Tag(); };
  QCOMPARE(look(), QStringLiteral("小離開(0)/0"));

  s.move(exit);
  QCOMPARE(look(), QStringLiteral("小離開(1)/1"));
  s.move(s.centreOf(exit) + QPoint(5, 5));
  QCOMPARE(look(), QStringLiteral("小離開(1)/1"));
  // No leave event: over another control the hover look stays, until the panel's own surface is crossed.
  s.move(p->Label1[0]);
  QCOMPARE(look(), QStringLiteral("小離開(1)/1"));
  s.move(s.panelSurface());
  QCOMPARE(look(), QStringLiteral("小離開(0)/0"));
  s.move(s.panelSurface(5));
  QCOMPARE(look(), QStringLiteral("小離開(0)/0"));

  // The press closes the panel, and the marker of the name section with it.
  s.window->姓名分析窗->查詢外框->show();
  s.move(exit);
  s.press(exit);
  QVERIFY(p->isHidden());
  QVERIFY(s.window->姓名分析窗->查詢外框->isHidden());
  QCOMPARE(look(), QStringLiteral("小離開(2)/1"));
  s.release(exit);
  QCOMPARE(look(), QStringLiteral("小離開(2)/1"));

  // Reopened, the exit still shows its pressed look until the pointer crosses the panel's surface.
  s.openSettings();
  QVERIFY(!p->isHidden());
  QCOMPARE(look(), QStringLiteral("小離開(2)/1"));
  s.move(s.panelSurface());
  QCOMPARE(look(), QStringLiteral("小離開(0)/0"));

  // Any button closes it.
  s.press(exit, Qt::RightButton);
  QVERIFY(p->isHidden());
  s.release(exit, Qt::RightButton);
}

void SettingsPanelTest::hiddenByChoosingASection() {
  for (int section : {0, 1}) {
    Started s;
    s.openSettings();
    QVERIFY(!s.panel()->isHidden());
    s.click(s.window->findChild<tk::Label*>(QStringLiteral("功能選項(%1)").arg(section)));
    QVERIFY2(s.panel()->isHidden(), qPrintable(QString::number(section)));
  }
}

void SettingsPanelTest::hiddenByClosingTheNameSection() {
  Started s;
  s.click(s.window->findChild<tk::Label*>(QStringLiteral("功能選項(0)")));
  QVERIFY(!s.window->姓名分析窗->isHidden());
  // Only the menu opens the panel; whatever left it open, leaving the section closes it.
  s.panel()->show();
  s.click(s.window->findChild<Image*>(QStringLiteral("關閉功能(0)")));
  QVERIFY(!s.window->功能選項窗->isHidden());
  QVERIFY(s.panel()->isHidden());
}

QTEST_MAIN(SettingsPanelTest)
#include "app_settings_test.moc"
