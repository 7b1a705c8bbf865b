// The name section: the sex click and its nested resets, the hover pictures, and the rings and the cover that
// take the pointer's events over their rectangles.
#include <QtTest>

#include "judgments/personality_panel.h"
#include "name_section_fixture.h"

using tk::Control;
using tk::NamePanel;
using tk::TextBox;
using tk::testing::NameSection;

namespace {

enum class Setup { Start, MaleChosen, UserCharacters, Uncovered, MarkerOnFirst };

void prepare(NameSection& s, Setup setup) {
  switch (setup) {
    case Setup::Start:
      break;
    case Setup::MaleChosen:
      s.click(s.panel->男女選項[0]);
      break;
    case Setup::UserCharacters:
      s.click(s.panel->新增功能);
      break;
    case Setup::Uncovered:
    case Setup::MarkerOnFirst:
      s.enterName({"黃", "柏", "宇", "書"});
      if (setup == Setup::MarkerOnFirst) {
        // Where a click on 性格之判斷 puts the marker.
        s.panel->查詢外框->setTop(600);
        s.panel->查詢外框->show();
      }
      break;
  }
}

// The spots the pointer visits: a control's centre, or the section's bare surface between the buttons.
QPoint spot(const NameSection& s, const QString& name) {
  const NamePanel* p = s.panel;
  if (name == "男") return s.centreOf(p->男女選項[0]);
  if (name == "女") return s.centreOf(p->男女選項[1]);
  if (name == "新增") return s.centreOf(p->新增功能);
  if (name == "性格") return s.centreOf(p->性格之判斷);
  if (name == "理數") return s.centreOf(p->理數之判斷);
  return s.inSection(1200, 2500);
}

Control* spotControl(const NameSection& s, const QString& name) {
  const NamePanel* p = s.panel;
  if (name == "男") return p->男女選項[0];
  if (name == "女") return p->男女選項[1];
  if (name == "新增") return p->新增功能;
  if (name == "性格") return p->性格之判斷;
  return p->理數之判斷;
}

QString visibleFlag(const QWidget* w) { return w->isHidden() ? "0" : "1"; }

}  // namespace

Q_DECLARE_METATYPE(Setup)

class NamesSectionTest : public QObject {
  Q_OBJECT

 private slots:
  void startsWithNoSexAndTheJudgmentsCovered() {
    NameSection s;
    QVERIFY(s.open());
    const NamePanel* p = s.panel;
    QVERIFY(!p->性別[0]->Value() && !p->性別[1]->Value());
    QVERIFY(p->男女選框->isHidden() && p->姓名分析->isHidden() && p->自訂文字->isHidden());
    QVERIFY(p->遮掩二->isVisible());
    QCOMPARE(p->字[0]->Text(), QStringLiteral("1"));
    QCOMPARE(p->筆劃[0]->Caption() + p->陰陽[0]->Caption(), QStringLiteral("1陽"));
  }

  // The four boxes are reset one after another, each Change running to its end; then the judgment panels are put
  // away; then the sex's own Click runs; the user's characters are hidden last.
  void sexClickRunsItsResetsInOrder() {
    NameSection s;
    QVERIFY(s.open());
    NamePanel* p = s.panel;
    s.enterName({"黃", "柏", "宇", "書"});
    p->查詢外框->show();
    s.window->性格判斷窗->show();
    s.window->設定視窗->show();

    QStringList log;
    for (int i = 0; i < 4; ++i) {
      connect(p->字[i], &TextBox::Change, this, [&, i] {
        QStringList texts;
        for (const TextBox* box : p->字) texts << box->Text();
        log << QStringLiteral("字(%1) %2 marker=%3").arg(i).arg(texts.join('|'), visibleFlag(p->查詢外框));
      });
    }
    for (int i = 0; i < 2; ++i) {
      connect(p->性別[i], &tk::OptionButton::Click, this, [&, i] {
        log << QStringLiteral("性別(%1) marker=%2 panel=%3 settings=%4")
                   .arg(i)
                   .arg(visibleFlag(p->查詢外框), visibleFlag(s.window->性格判斷窗), visibleFlag(s.window->設定視窗));
      });
    }

    s.click(p->男女選項[1]);
    QCOMPARE(log, (QStringList{"字(0) 1|柏|宇|書 marker=1", "字(1) 1||宇|書 marker=1", "字(2) 1|||書 marker=1",
                               "字(3) 1||| marker=1", "性別(1) marker=0 panel=0 settings=0"}));
    QVERIFY(!p->性別[0]->Value() && p->性別[1]->Value());
    QCOMPARE(p->男女選框->Top(), 1200);
    QVERIFY(p->男女選框->isVisible() && p->姓名分析->isVisible());
    QCOMPARE(p->男女選項[0]->Picture(), QStringLiteral("男圖暗"));
    QCOMPARE(p->男女選項[1]->Picture(), QStringLiteral("女圖亮"));
    // The judgment buttons uncovered by the earlier name stay uncovered.
    QVERIFY(p->遮掩二->isHidden());
  }

  // From the user's characters: the first box is reset while the entry area is still hidden, so the focus must not
  // go into a hidden box; the panel of the user's characters is hidden last and keeps what it holds.
  void sexClickFromTheUserCharacters() {
    NameSection s;
    QVERIFY(s.open());
    NamePanel* p = s.panel;
    s.enterName({"黃", "柏", "宇", "書"});
    s.click(p->新增功能);
    QVERIFY(!p->性別[0]->Value() && !p->性別[1]->Value());
    QVERIFY(p->自訂文字->isVisible() && p->姓名分析->isHidden() && p->遮掩二->isVisible());
    QCOMPARE(p->男女選框->Top(), 2880);
    NameSection::type(p->新增字, QStringLiteral("隹"));

    QStringList log;
    connect(p->字[0], &TextBox::Change, this, [&] {
      const QWidget* focus = QApplication::focusWidget();
      log << QStringLiteral("字(0) focus in a hidden box=%1").arg(focus && !focus->isVisible() ? 1 : 0);
    });
    connect(p->性別[0], &tk::OptionButton::Click, this,
            [&] { log << QStringLiteral("性別(0) 自訂文字=%1").arg(visibleFlag(p->自訂文字)); });

    s.click(p->男女選項[0]);
    QCOMPARE(log, (QStringList{"字(0) focus in a hidden box=0", "性別(0) 自訂文字=1"}));
    QCOMPARE(p->字[0]->Text() + p->筆劃[0]->Caption(), QStringLiteral("11"));
    QVERIFY(p->自訂文字->isHidden() && p->姓名分析->isVisible());
    QCOMPARE(p->新增字->Text(), QStringLiteral("隹"));

    // Back to the user's characters: the panel shows what it held.
    s.click(p->新增功能);
    QCOMPARE(p->新增字->Text(), QStringLiteral("隹"));
  }

  void hovers_data() {
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QStringList>("pictures");  // 男女選項(0), 男女選項(1), 新增功能, 性格之判斷, 理數之判斷

    const QStringList rest{"男圖暗", "女圖暗", "新增圖黑", "選一黑", "選二黑"};
    auto with = [&](std::initializer_list<std::pair<int, QString>> changes) {
      QStringList pictures = rest;
      for (const auto& [i, picture] : changes) pictures[i] = picture;
      return pictures;
    };
    QTest::newRow("onto 男") << Setup::Start << QStringList{"男"} << with({{0, "男圖亮"}});
    QTest::newRow("男, across the panel, 女")
        << Setup::Start << QStringList{"男", "panel", "女"} << with({{1, "女圖亮"}});
    QTest::newRow("男 straight onto 女") << Setup::Start << QStringList{"男", "女"} << with({{1, "女圖亮"}});
    QTest::newRow("新增 stays red over another button")
        << Setup::Start << QStringList{"新增", "男"} << with({{0, "男圖亮"}, {2, "新增圖紅"}});
    QTest::newRow("the panel puts every picture back") << Setup::Start << QStringList{"新增", "男", "panel"} << rest;
    QTest::newRow("chosen sex shows red in its ring")
        << Setup::MaleChosen << QStringList{"男"} << with({{0, "男圖亮"}});
    QTest::newRow("the ring keeps the chosen button black") << Setup::MaleChosen << QStringList{"panel", "男"} << rest;
    QTest::newRow("covered judgment button") << Setup::Start << QStringList{"性格"} << rest;
    QTest::newRow("uncovered judgment buttons")
        << Setup::Uncovered << QStringList{"panel", "性格", "理數"} << with({{3, "選一紅"}, {4, "選二紅"}});
    QTest::newRow("judgment buttons back to black") << Setup::Uncovered << QStringList{"性格", "理數", "panel"} << rest;
    QTest::newRow("ringed judgment button")
        << Setup::MarkerOnFirst << QStringList{"panel", "性格", "理數"} << with({{3, "選一紅"}, {4, "選二紅"}});
  }

  void hovers() {
    QFETCH(Setup, setup);
    QFETCH(QStringList, path);
    QFETCH(QStringList, pictures);
    NameSection s;
    QVERIFY(s.open());
    prepare(s, setup);
    for (const QString& name : path) s.move(spot(s, name));
    const NamePanel* p = s.panel;
    QCOMPARE((QStringList{p->男女選項[0]->Picture(), p->男女選項[1]->Picture(), p->新增功能->Picture(),
                          p->性格之判斷->Picture(), p->理數之判斷->Picture()}),
             pictures);
  }

  void clicks_data() {
    QTest::addColumn<Setup>("setup");
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("clicks");
    QTest::newRow("ringed sex button") << Setup::MaleChosen << "男" << 0;
    QTest::newRow("the other sex button") << Setup::MaleChosen << "女" << 1;
    QTest::newRow("ringed 新增文字") << Setup::UserCharacters << "新增" << 0;
    QTest::newRow("sex button beside the ringed 新增文字") << Setup::UserCharacters << "男" << 1;
    QTest::newRow("covered judgment button") << Setup::Start << "性格" << 0;
    QTest::newRow("uncovered judgment button") << Setup::Uncovered << "性格" << 1;
    QTest::newRow("ringed judgment button") << Setup::MarkerOnFirst << "性格" << 1;
    QTest::newRow("judgment button beside the marker") << Setup::MarkerOnFirst << "理數" << 1;
  }

  void clicks() {
    QFETCH(Setup, setup);
    QFETCH(QString, target);
    QFETCH(int, clicks);
    NameSection s;
    QVERIFY(s.open());
    prepare(s, setup);
    QSignalSpy spy(spotControl(s, target), &Control::Click);
    s.click(spot(s, target));
    QCOMPARE(spy.count(), clicks);
  }

  // A click inside the ring of the chosen sex does not reset the name.
  void ringedSexButtonKeepsTheName() {
    NameSection s;
    QVERIFY(s.open());
    s.enterName({"1", "林", "文", "1"});
    s.click(s.panel->男女選項[0]);
    QCOMPARE(s.panel->字[1]->Text(), QStringLiteral("林"));
    QCOMPARE(s.panel->天格->Caption(), QStringLiteral("9"));
  }
};

QTEST_MAIN(NamesSectionTest)
#include "names_section_test.moc"
