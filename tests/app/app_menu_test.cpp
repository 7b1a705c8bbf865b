// The feature menu: its views, the close buttons of the menu and the sections, the hover colours and pictures,
// the link to the web site and the settings button. Everything goes through the window, as the pointer would.
#include <QtTest>
#include <memory>

#include "app/feature_menu.h"
#include "app/main_window.h"
#include "app/settings_panel.h"
#include "hand/fingerprint_reading_panel.h"
#include "hand/hand_explanation_panel.h"
#include "hand/hand_panel.h"
#include "judgments/personality_panel.h"
#include "judgments/spirit_panel.h"
#include "names/name_panel.h"
#include "platform/twips.h"
#include "support/started_window.h"

using tk::FeatureMenu;
using tk::主視窗;
using tk::testing::StartedWindow;

namespace {

const QColor kBlack(0, 0, 0);
const QColor kRed(192, 0, 0);
const QColor kGrey(128, 128, 128);

}  // namespace

class AppMenuTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<StartedWindow> started_;
  主視窗* window_ = nullptr;
  FeatureMenu* menu_ = nullptr;

  // The bare surface of the menu, below the upper frame and left of the chart.
  QPoint menuSurface() const { return menu_->mapTo(window_, tk::pxPoint(1200, 5000)); }
  // The spot of all three close buttons: the top-right corner of the panel area.
  QPoint closeSpot() const { return started_->centreOf(menu_->關閉功能); }
  int ends() const { return started_->system.application.ends; }

  // The views: which of the three panels that share the panel area are visible.
  QString view() const {
    QStringList shown;
    if (menu_->isVisible()) shown << "menu";
    if (window_->姓名分析窗->isVisible()) shown << "names";
    if (window_->手相分析窗->isVisible()) shown << "hand";
    return shown.join('+');
  }

 private slots:
  void init() {
    started_ = std::make_unique<StartedWindow>();
    window_ = started_->window.get();
    QVERIFY(started_->exposed);
    menu_ = window_->功能選項窗;
  }

  void cleanup() { started_.reset(); }

  void menuLeadsToTheSectionsAndBack() {
    QCOMPARE(view(), QStringLiteral("menu"));
    QVERIFY(menu_->功能選項[2]->isHidden() && menu_->功能選項[3]->isHidden());

    started_->click(menu_->功能選項[0]);
    QCOMPARE(view(), QStringLiteral("names"));
    started_->click(closeSpot());
    QCOMPARE(view(), QStringLiteral("menu"));

    started_->click(menu_->功能選項[1]);
    QCOMPARE(view(), QStringLiteral("hand"));
    window_->手相解說窗->show();
    window_->指紋解說窗->show();
    started_->click(closeSpot());
    QCOMPARE(view(), QStringLiteral("menu"));
    QVERIFY(window_->手相解說窗->isHidden() && window_->指紋解說窗->isHidden());
    QCOMPARE(ends(), 0);

    started_->click(closeSpot());
    QCOMPARE(ends(), 1);
  }

  // Closing the name section puts its marker and the judgment and settings panels away and keeps the name.
  void closingTheNameSectionKeepsTheName() {
    started_->click(menu_->功能選項[0]);
    tk::NamePanel* names = window_->姓名分析窗;
    started_->click(names->男女選項[0]);
    names->字[1]->setText(QStringLiteral("林"));
    names->查詢外框->show();
    window_->性格判斷窗->show();
    window_->數理靈動窗->show();

    started_->click(closeSpot());
    QVERIFY(names->查詢外框->isHidden() && window_->性格判斷窗->isHidden() && window_->數理靈動窗->isHidden());
    started_->click(menu_->功能選項[0]);
    QCOMPARE(names->字[1]->Text(), QStringLiteral("林"));
    QVERIFY(names->性別[0]->Value());
    QVERIFY(names->查詢外框->isHidden());
  }

  void doubleClickOnASectionsCloseButtonClosesTheSection_data() {
    QTest::addColumn<int>("section");
    QTest::newRow("關閉功能(0), the name section") << 0;
    QTest::newRow("關閉功能(1), the hand section") << 1;
  }

  // A double click is one click: its second press, which lands on the menu's own close button at the same spot once
  // the first has closed the section, does not end the program.
  void doubleClickOnASectionsCloseButtonClosesTheSection() {
    QFETCH(int, section);
    started_->click(menu_->功能選項[section]);
    QCOMPARE(view(), section == 0 ? QStringLiteral("names") : QStringLiteral("hand"));
    QTest::mouseDClick(started_->handle(), Qt::LeftButton, {}, closeSpot());
    QCOMPARE(view(), QStringLiteral("menu"));
    QCOMPARE(ends(), 0);
    // The menu's close button still ends the program at the next click.
    QTest::mouseClick(started_->handle(), Qt::LeftButton, {}, closeSpot(), 600);
    QCOMPARE(ends(), 1);
  }

  void settingsButtonOpensTheSettingsPanel() {
    started_->click(menu_->說明設定);
    tk::SettingsPanel* settings = window_->設定視窗;
    QVERIFY(settings->isVisible());
    QCOMPARE(settings->frameRings(),
             (QList<QColor>{QColor(0, 19, 140), QColor(0, 29, 160), QColor(0, 61, 220), QColor(128, 128, 128)}));
    // It lies over the menu, also after the menu was brought to the front by a close button.
    started_->click(menu_->功能選項[0]);
    QVERIFY(settings->isHidden());
    started_->click(closeSpot());
    started_->click(menu_->說明設定);
    QWidget* topmost = window_->childAt(started_->centreOf(settings));
    QVERIFY(topmost == settings || settings->isAncestorOf(topmost));
  }

  void hovers() {
    started_->move(menu_->功能選項[0]);
    QCOMPARE(menu_->功能選項[0]->ForeColor(), kRed);
    started_->move(menu_->Image11);  // off the entry, but not over the menu's surface: the entry stays red
    QCOMPARE(menu_->功能選項[0]->ForeColor(), kRed);
    started_->move(menu_->功能選項[1]);
    QCOMPARE(menu_->功能選項[1]->ForeColor(), kRed);
    started_->move(menu_->官網);
    QCOMPARE(menu_->官網->ForeColor(), kRed);
    started_->move(menu_->說明設定);
    QCOMPARE(menu_->說明設定->Picture(), QStringLiteral("說明圖紅"));
    QCOMPARE(menu_->功能選項[0]->ForeColor(), kRed);

    started_->move(menuSurface());
    QCOMPARE(menu_->功能選項[0]->ForeColor(), kBlack);
    QCOMPARE(menu_->功能選項[1]->ForeColor(), kBlack);
    QCOMPARE(menu_->官網->ForeColor(), kGrey);
    QCOMPARE(menu_->說明設定->Picture(), QStringLiteral("說明圖黑"));
  }

  // The link reads the site's address, stays inside the upper frame, and opens the site when a button is released.
  void siteLink() {
    QCOMPARE(menu_->官網->Caption(), QStringLiteral("更多軟體請至 https://www.example.com"));
    QVERIFY(menu_->官網->Left() + menu_->官網->Width() <= 10440);
    started_->click(menu_->官網, Qt::RightButton);
    QCOMPARE(started_->system.browser.opened, QStringList{QStringLiteral("https://www.example.com")});
    QCOMPARE(view(), QStringLiteral("menu"));
  }
};

QTEST_MAIN(AppMenuTest)
#include "app_menu_test.moc"
