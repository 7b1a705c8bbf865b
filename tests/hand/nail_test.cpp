// The nail tab: the hover over each nail, the clearing by the panel's surface, the routing of the pointer, and
// the drawing under the hotspots.
#include <QtTest>

#include "hand_section_fixture.h"
#include "pictures/catalogue.h"

using tk::testing::HandSection;

namespace {

bool openNails(HandSection& s) {
  if (!s.open()) return false;
  s.chooseTab(1);
  return s.nails->isVisible();
}

}  // namespace

class NailTest : public QObject {
  Q_OBJECT

 private slots:
  void hover_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::newRow("long") << 0 << "【長指甲】\r\n呼吸器官較弱";
    QTest::newRow("standard") << 1 << "【標準指甲】\r\n具有持久力、是位堅忍不拔的類型";
    QTest::newRow("round") << 2 << "【圓指甲】\r\n雖然性情不穩定、但是卻有臨機應變的能力";
    QTest::newRow("short") << 3 << "【短指甲】\r\n表示漸康、但是過短則不能生育";
    QTest::newRow("shell") << 4 << "【貝形指甲】\r\n富有神秘性、是屬於妒嫉心很重的類型";
    QTest::newRow("egg") << 5 << "【蛋形指甲】\r\n比較靈巧、是位社交家、對玩樂較熱心、但是在工作方面卻不用心";
    QTest::newRow("long and narrow") << 6 << "【長窄的指甲】\r\n器量狹小、神經質、容易把自己關在象牙塔內";
    QTest::newRow("flat and square") << 7 << "【扁平呈四角形的指甲】\r\n規規矩矩、誠實、但是缺乏鮮感";
  }

  // The first hover shows the explanation panel with the general text, whichever box was on view before.
  void hover() {
    QFETCH(int, index);
    QFETCH(QString, caption);
    HandSection s;
    QVERIFY(openNails(s));
    QCOMPARE(s.nails->指甲性格->Caption(), QStringLiteral("解說"));
    QVERIFY(s.explanation->isHidden());
    // As a program might have left it: the hover shows the box all the same.
    s.explanation->指甲解說->hide();
    const QString text = s.explanation->指甲解說->Text();

    s.move(s.nails->指甲選擇[index]);
    QCOMPARE(s.nails->指甲性格->Caption(), caption);
    QVERIFY(s.explanation->isVisible() && s.explanation->指甲解說->isVisible());
    QCOMPARE(s.explanation->指甲解說->Text(), text);
    const QRect label = s.nails->指甲性格->geometry();
    QVERIFY(label.top() > tk::px(2400) && label.bottom() < s.nails->height() && label.right() < s.nails->width());
  }

  void pointerRouting_data() {
    QTest::addColumn<QStringList>("path");
    QTest::addColumn<QString>("caption");  // the title line left in 指甲性格, or empty
    QTest::newRow("nail to the next, across the divider") << QStringList{"0", "divider 1", "1"} << "【標準指甲】";
    QTest::newRow("nail, then the strip between") << QStringList{"2", "divider 3"} << "";
    QTest::newRow("nail, then down onto the label") << QStringList{"4", "label"} << "【貝形指甲】";
    QTest::newRow("nail, then the strip below") << QStringList{"5", "strip"} << "";
  }

  void pointerRouting() {
    QFETCH(QStringList, path);
    QFETCH(QString, caption);
    HandSection s;
    QVERIFY(openNails(s));
    for (const QString& step : path) {
      if (step.startsWith(QStringLiteral("divider "))) {
        s.move(s.in(s.nails, 1320 * step.right(1).toInt(), 1000));  // on the red line: the panel's surface
      } else if (step == QStringLiteral("label")) {
        s.move(s.nails->指甲性格);
      } else if (step == QStringLiteral("strip")) {
        s.move(s.in(s.nails, 10200, 3400));  // right of the longest summary
      } else {
        s.move(s.nails->指甲選擇[step.toInt()]);
      }
    }
    QCOMPARE(s.nails->指甲性格->Caption().section(QStringLiteral("\r\n"), 0, 0), caption);
    QVERIFY(s.explanation->isVisible() && s.explanation->指甲解說->isVisible());
  }

  // With a button held the nail under the press keeps the moves, and the hover acts as without it.
  void hoverWithAButtonHeld() {
    HandSection s;
    QVERIFY(openNails(s));
    const QRect nail = s.nails->指甲選擇[6]->geometry();
    s.press(s.nails->mapTo(s.window.get(), nail.topLeft() + QPoint(5, 5)));
    s.move(s.nails->mapTo(s.window.get(), nail.bottomRight() - QPoint(5, 5)));
    QVERIFY(s.nails->指甲性格->Caption().startsWith(QStringLiteral("【長窄的指甲】")));
    QVERIFY(s.explanation->isVisible());
    s.release(s.nails->mapTo(s.window.get(), nail.bottomRight() - QPoint(5, 5)));
  }

  void eachNailLiesUnderItsHotspot() {
    HandSection s;
    QVERIFY(openNails(s));
    QCOMPARE(tk::pictures::size(QStringLiteral("指甲分析窗")), QSize(701, 239));
    const QImage drawing = s.nails->grab().toImage();
    QCOMPARE(drawing.size(), QSize(701, 239));
    constexpr int kColumn = 88;
    constexpr int kRule = 159;  // the red line under the columns
    for (int i = 0; i < 8; ++i) {
      QRect ink;
      for (int y = 0; y < kRule; ++y) {
        for (int x = i * kColumn + 2; x < std::min((i + 1) * kColumn - 2, drawing.width()); ++x) {
          const QColor c = drawing.pixelColor(x, y);
          const bool white = c.red() > 245 && c.green() > 245 && c.blue() > 245;
          if (!white) ink |= QRect(x, y, 1, 1);
        }
      }
      const QRect hotspot = s.nails->指甲選擇[i]->geometry();
      QVERIFY2(hotspot.contains(ink), qPrintable(QStringLiteral("nail %1").arg(i)));
      QVERIFY(ink.width() > 40 && ink.height() > 120);
    }
    // The dividers and the rule are red, the strip below is the panel's yellow.
    QCOMPARE(drawing.pixelColor(kColumn * 3, 80), QColor(192, 0, 0));
    QCOMPARE(drawing.pixelColor(300, 160), QColor(192, 0, 0));
    QCOMPARE(drawing.pixelColor(690, 230), QColor(255, 250, 177));
  }
};

QTEST_MAIN(NailTest)
#include "nail_test.moc"
