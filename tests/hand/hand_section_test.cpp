// The hand-reading section: what the first opening shows, the tab switch with its highlight, the tab colours,
// the explanation panel's rules, and what closing and reopening keep.
#include <QtTest>

#include "hand_section_fixture.h"

using tk::testing::HandSection;

namespace {

const QColor kBlack(0, 0, 0);
const QColor kRed(192, 0, 0);

// What is on view of the section and the explanation panel, as one text: the visible sub-panel, the visible
// child of the explanation panel, whether that panel and the fingerprint reading are visible.
QString view(const HandSection& s) {
  QStringList shown;
  for (const QWidget* w :
       std::initializer_list<const QWidget*>{s.shapes, s.nails, s.section->指紋分析窗, s.explanation->手相解說,
                                             s.explanation->指甲解說, s.explanation->指紋解說}) {
    if (!w->isHidden()) shown << w->objectName();
  }
  if (!s.explanation->isHidden()) shown << QStringLiteral("手相解說窗");
  if (!s.window->指紋解說窗->isHidden()) shown << QStringLiteral("指紋解說窗");
  return shown.join('+');
}

}  // namespace

class HandSectionTest : public QObject {
  Q_OBJECT

 private slots:
  void firstOpeningShowsTheTabRowAndTheCloseButtonOnly() {
    HandSection s;
    QVERIFY(s.open());
    QCOMPARE(view(s), QStringLiteral("手相解說+指紋解說"));  // the explanation panel around them is hidden
    QVERIFY(s.section->手相功能圖->isHidden());
    for (int i : {0, 1, 2}) QVERIFY(s.section->手相功能[i]->isVisible());
    QVERIFY(s.section->手相功能[10]->isHidden());
    QVERIFY(s.section->關閉功能->isVisible());
    QCOMPARE(s.section->手相功能[2]->Caption(), QStringLiteral("指紋分析"));
    QCOMPARE(s.section->手相功能[10]->Caption(), QStringLiteral("手指分析"));
  }

  void tabSwitch_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<bool>("explanationShown");  // before the click
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("highlightLeft");
    QTest::newRow("hand shapes") << 0 << false << "手形分析窗+手相解說" << 420;
    QTest::newRow("nails") << 1 << false << "指甲分析窗+指甲解說" << 2220;
    QTest::newRow("fingerprints") << 2 << false << "指紋分析窗+指紋解說" << 4020;
    QTest::newRow("hand shapes, panel on view") << 0 << true << "手形分析窗+手相解說+手相解說窗" << 420;
    QTest::newRow("nails, panel on view") << 1 << true << "指甲分析窗+指甲解說+手相解說窗" << 2220;
    QTest::newRow("fingerprints, panel on view") << 2 << true << "指紋分析窗+指紋解說+手相解說窗" << 4020;
  }

  // The switch hides the fingerprint reading and keeps the explanation panel as it was, shown or hidden.
  void tabSwitch() {
    QFETCH(int, tab);
    QFETCH(bool, explanationShown);
    QFETCH(QString, view);
    QFETCH(int, highlightLeft);
    HandSection s;
    QVERIFY(s.open());
    s.chooseTab((tab + 1) % 3);
    s.explanation->setVisible(explanationShown);
    s.window->指紋解說窗->show();

    s.chooseTab(tab);
    QCOMPARE(::view(s), view);
    QVERIFY(s.section->手相功能圖->isVisible());
    QCOMPARE(s.section->手相功能圖->Left(), highlightLeft);
    QCOMPARE(s.section->手相功能圖->Top(), 240);
    // The highlight lies behind the tab it rings: the click on the tab's middle reached the tab.
    const QPoint onTab = s.centreOf(s.section->手相功能[tab]);
    QCOMPARE(s.window->childAt(onTab), s.section->手相功能[tab]);
  }

  void repeatedTabKeepsTheChoiceAndPutsTheReadingAway() {
    HandSection s;
    QVERIFY(s.open());
    s.chooseTab(2);
    s.window->指紋解說窗->show();
    s.chooseTab(2);
    QCOMPARE(view(s), QStringLiteral("指紋分析窗+指紋解說"));
    QCOMPARE(s.section->手相功能圖->Left(), 4020);
  }

  // Each tab shows its child of the explanation panel at once with what it last held, before any hover of its own.
  void switchingShowsEachChildWithItsLastText() {
    HandSection s;
    QVERIFY(s.open());
    s.chooseTab(0);
    s.move(s.shapes->手形選擇[0]);
    QVERIFY(s.explanation->isVisible());
    s.chooseTab(1);
    QVERIFY(s.explanation->指甲解說->isVisible());
    s.chooseTab(2);
    QVERIFY(s.explanation->指紋解說->isVisible());
    QCOMPARE(s.explanation->指紋解說->Caption(), QStringLiteral("指紋解說"));
    s.chooseTab(0);
    QVERIFY(s.explanation->手相解說->isVisible());
    QVERIFY(s.explanation->手相解說->Caption().startsWith(QStringLiteral("【方形手】")));
  }

  void closingAndReopeningKeepTheChoice() {
    HandSection s;
    QVERIFY(s.open());
    s.chooseTab(1);
    s.move(s.nails->指甲選擇[3]);
    s.move(s.section->手相功能[2]);
    s.window->指紋解說窗->show();
    s.close();
    QVERIFY(s.section->isHidden() && s.explanation->isHidden() && s.window->指紋解說窗->isHidden());

    QVERIFY(s.open());
    QCOMPARE(view(s), QStringLiteral("指甲分析窗+指甲解說"));
    QCOMPARE(s.section->手相功能圖->Left(), 2220);
    QCOMPARE(s.section->手相功能[2]->ForeColor(), kRed);
    QCOMPARE(s.nails->指甲性格->Caption(), QStringLiteral("【短指甲】\r\n表示漸康、但是過短則不能生育"));
    // The next hover shows the explanation panel again.
    s.move(s.nails->指甲選擇[0]);
    QVERIFY(s.explanation->isVisible());
  }

  void tabColours_data() {
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("colours");  // of 手相功能(0), (1), (2): B black, R red
    QTest::newRow("onto a tab") << QStringList{"0"} << "RBB";
    QTest::newRow("tab straight onto tab") << QStringList{"0", "1"} << "RRB";
    QTest::newRow("the section's surface") << QStringList{"0", "1", "surface"} << "BBB";
    QTest::newRow("surface, then a tab") << QStringList{"0", "surface", "2"} << "BBR";
    QTest::newRow("the highlight is no surface") << QStringList{"click 1", "0", "highlight"} << "RRB";
    QTest::newRow("nor is a sub-panel") << QStringList{"click 1", "0", "sub-panel"} << "RRB";
    QTest::newRow("the close button neither") << QStringList{"0", "close"} << "RBB";
  }

  void tabColours() {
    QFETCH(QStringList, path);
    QFETCH(QString, colours);
    HandSection s;
    QVERIFY(s.open());
    s.move(s.in(s.section, 7000, 900));
    for (const QString& step : path) {
      if (step.startsWith(QStringLiteral("click "))) {
        s.move(s.section->手相功能[step.right(1).toInt()]);
        s.chooseTab(step.right(1).toInt());
      } else if (step == QStringLiteral("surface")) {
        s.move(s.in(s.section, 7000, 900));
      } else if (step == QStringLiteral("highlight")) {
        // Inside the ring, beside the label of the tab it rings.
        s.move(s.in(s.section, s.section->手相功能圖->Left() + 100, 700));
      } else if (step == QStringLiteral("sub-panel")) {
        s.move(s.in(s.nails, 1320 * 3 + 60, 1000));
      } else if (step == QStringLiteral("close")) {
        s.move(s.section->關閉功能);
      } else {
        s.move(s.section->手相功能[step.toInt()]);
      }
    }
    QString got;
    for (int i : {0, 1, 2}) got += s.section->手相功能[i]->ForeColor() == kRed ? 'R' : 'B';
    QCOMPARE(got, colours);
    QCOMPARE(s.section->手相功能[10]->ForeColor(), kBlack);
  }

  // A hover shows the explanation panel by making it visible: the fingerprint reading stays in front of it.
  void hoversShowTheExplanationPanelWithoutRaisingIt() {
    HandSection s;
    QVERIFY(s.open());
    const QStringList designed = s.stacking();
    s.chooseTab(1);
    s.window->指紋解說窗->show();
    s.move(s.nails->指甲選擇[0]);
    QVERIFY(s.explanation->isVisible());
    QCOMPARE(s.stacking(), designed);
    QVERIFY(designed.indexOf(QStringLiteral("指紋解說窗")) < designed.indexOf(QStringLiteral("手相解說窗")));
  }

  // Typed text stays in the nail box through tab switches and through closing and reopening the section.
  void nailBoxKeepsWhatTheUserTypes() {
    HandSection s;
    QVERIFY(s.open());
    s.chooseTab(1);
    s.move(s.nails->指甲選擇[1]);
    tk::MultiLineTextBox* box = s.explanation->指甲解說;
    QVERIFY(!box->isReadOnly());
    QCOMPARE(box->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    box->setFocus();
    box->moveCursor(QTextCursor::Start);
    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QStringLiteral("註"), {});
    const QString typed = box->Text();
    QVERIFY(typed.startsWith(QStringLiteral("註手指甲以粉紅色")));

    s.chooseTab(0);
    s.chooseTab(1);
    s.close();
    QVERIFY(s.open());
    QCOMPARE(box->Text(), typed);
    s.move(s.nails->指甲選擇[2]);
    QCOMPARE(box->Text(), typed);
  }

  // Hidden by a tab switch or by closing the section, the nail box lets go of the focus: keys typed then edit no
  // text the user cannot see.
  void hiddenNailBoxGivesUpTheFocus() {
    HandSection s;
    QVERIFY(s.open());
    tk::MultiLineTextBox* box = s.explanation->指甲解說;
    const QString text = box->Text();
    for (const bool closing : {false, true}) {
      s.chooseTab(1);
      s.move(s.nails->指甲選擇[1]);
      s.click(box);
      QVERIFY(box->hasFocus());
      if (closing) {
        s.close();
      } else {
        s.chooseTab(0);
      }
      QVERIFY(!box->isVisible() && !box->hasFocus());
      QTest::keyClick(s.handle(), Qt::Key_Backspace);
      QTest::keyClick(s.handle(), Qt::Key_X);
      QCOMPARE(box->Text(), text);
      if (closing) QVERIFY(s.open());
    }
  }
};

QTEST_MAIN(HandSectionTest)
#include "hand_section_test.moc"
