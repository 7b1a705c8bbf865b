// The opening that the four judgment buttons share: the settings panel closed, the buttons back to their normal
// pictures, the marker over the clicked button, and its panel in front, framed and shown, with the others left as
// they were behind it.
#include <QtTest>

#include "judgments/judgment_section_fixture.h"

using tk::testing::JudgmentSection;

namespace {

const QList<QColor> kDarkRings{QColor(38, 38, 38), QColor(38, 38, 38), QColor(38, 38, 38)};

struct JudgmentButton {
  const char* button;
  const char* panel;
  const char* normal;
  const char* hover;
  int markerTop;
};

const JudgmentButton kButtons[] = {
    {"性格之判斷", "性格判斷窗", "選一黑", "選一紅", 600},
    {"理數之判斷", "理數判斷窗", "選二黑", "選二紅", 1560},
    {"三才之判斷", "三才分析窗", "選三黑", "選三紅", 2520},
    {"數理靈動紐", "數理靈動窗", "選四黑", "選四紅", 3480},
};

// A name whose middle characters are found, so that the cover lifts off the four buttons.
const QStringList kName{QStringLiteral("1"), QStringLiteral("唐"), QStringLiteral("楊"), QStringLiteral("1")};

}  // namespace

class JudgmentOpeningTest : public QObject {
  Q_OBJECT

 private slots:
  void openingBringsUpItsPanelAndLeavesTheOthers_data() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < 4; ++i) QTest::newRow(kButtons[i].button) << i;
  }

  void openingBringsUpItsPanelAndLeavesTheOthers() {
    QFETCH(int, row);
    const JudgmentButton& clicked = kButtons[row];
    JudgmentSection s;
    QVERIFY(s.openWithName(kName));

    // The other three panels opened first, each showing what its own click left on it.
    QMap<QWidget*, QImage> others;
    for (const JudgmentButton& b : kButtons) {
      if (&b == &clicked) continue;
      s.click(s.find(b.button));
      others.insert(s.find(b.panel), QImage());
    }
    for (auto it = others.begin(); it != others.end(); ++it) it.value() = it.key()->grab().toImage();
    // Every button in its hover look and the settings panel open, as the pointer may have left them.
    for (const JudgmentButton& b : kButtons) s.find<tk::Image>(b.button)->setPicture(QString::fromUtf8(b.hover));
    s.window->功能選項窗->說明設定->setPicture(QStringLiteral("說明圖紅"));
    s.window->設定視窗->show();

    s.click(s.find(clicked.button));

    QVERIFY(s.window->設定視窗->isHidden());
    QCOMPARE(s.panel->查詢外框->Top(), clicked.markerTop);
    QCOMPARE(s.panel->查詢外框->Left(), 8640);
    QVERIFY(!s.panel->查詢外框->isHidden());
    for (const JudgmentButton& b : kButtons)
      QCOMPARE(s.find<tk::Image>(b.button)->Picture(), QString::fromUtf8(b.normal));
    QCOMPARE(s.window->功能選項窗->說明設定->Picture(), QStringLiteral("說明圖黑"));

    auto* panel = s.find<tk::PicturePanel>(clicked.panel);
    QCOMPARE(s.front(), panel);
    QVERIFY(!panel->isHidden());
    QCOMPARE(panel->frameRings(), kDarkRings);
    const QImage shown = panel->grab().toImage();
    for (int ring = 0; ring < 3; ++ring) QCOMPARE(shown.pixelColor(ring, 100), QColor(38, 38, 38));
    QCOMPARE(shown.pixelColor(3, 100), QColor(255, 250, 177));

    for (auto it = others.cbegin(); it != others.cend(); ++it) {
      QVERIFY2(!it.key()->isHidden(), qPrintable(it.key()->objectName()));
      QVERIFY2(s.stackPlace(it.key()) < s.stackPlace(panel), qPrintable(it.key()->objectName()));
      QVERIFY2(it.key()->grab().toImage() == it.value(), qPrintable(it.key()->objectName()));
    }
  }

  void threeTalentComesBackInFrontOfNumerology() {
    JudgmentSection s;
    QVERIFY(s.openWithName(kName));
    s.click(s.panel->三才之判斷);
    s.click(s.panel->理數之判斷);
    QCOMPARE(s.front(), s.window->理數判斷窗);
    const QImage numerology = s.window->理數判斷窗->grab().toImage();

    s.click(s.panel->三才之判斷);
    QCOMPARE(s.front(), s.window->三才分析窗);
    QCOMPARE(s.panel->查詢外框->Top(), 2520);
    QVERIFY(!s.window->理數判斷窗->isHidden());
    QVERIFY(s.window->理數判斷窗->grab().toImage() == numerology);
  }

  // The marker lies over the button it rings and only marks it: the pointer reaches the button, which can be hovered
  // and clicked again (the name may have changed since), and the opening runs again.
  void markerLetsThePointerThroughToItsButton() {
    JudgmentSection s;
    QVERIFY(s.openWithName(kName));
    s.click(s.panel->三才之判斷);
    s.click(s.panel->理數之判斷);
    s.click(s.panel->三才之判斷);
    s.move(s.panel->mapTo(s.window.get(), tk::pxPoint(10000, 4700)));  // the section's bare surface
    s.move(s.panel->三才之判斷);
    QCOMPARE(s.panel->三才之判斷->Picture(), QStringLiteral("選三紅"));
    // What a second opening changes: a hover look on another button, the settings panel open (the opening closes
    // it), another panel in front.
    s.panel->理數之判斷->setPicture(QStringLiteral("選二紅"));
    s.window->設定視窗->show();
    s.window->理數判斷窗->raise();
    s.click(s.panel->三才之判斷);
    QCOMPARE(s.panel->三才之判斷->Picture(), QStringLiteral("選三黑"));
    QCOMPARE(s.panel->理數之判斷->Picture(), QStringLiteral("選二黑"));
    QVERIFY(s.window->設定視窗->isHidden());
    QCOMPARE(s.front(), s.window->三才分析窗);
    QCOMPARE(s.panel->查詢外框->Top(), 2520);

    // The buttons the marker leaves free still answer.
    s.click(s.panel->數理靈動紐);
    QCOMPARE(s.panel->查詢外框->Top(), 3480);
    QCOMPARE(s.front(), s.window->數理靈動窗);
  }
};

QTEST_MAIN(JudgmentOpeningTest)
#include "judgments_opening_test.moc"
