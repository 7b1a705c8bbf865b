// The hand-shape tab: the hover over each hand, the clearing by the panel's own surface, the routing of the
// pointer between hotspots, labels and surface, and the drawing under the hotspots.
#include <QtTest>

#include "hand_section_fixture.h"
#include "pictures/catalogue.h"

using tk::testing::HandSection;

namespace {

// Opens the section on the hand-shape tab.
bool openShapes(HandSection& s) {
  if (!s.open()) return false;
  s.chooseTab(0);
  return s.shapes->isVisible();
}

QStringList lines(const QString& caption) { return caption.split(QStringLiteral("\r\n")); }

}  // namespace

class HandShapeTest : public QObject {
  Q_OBJECT

 private slots:
  void startsWithTheDesignCaptions() {
    HandSection s;
    QVERIFY(openShapes(s));
    QCOMPARE(s.shapes->手形性格->Caption(), QStringLiteral("說明"));
    QCOMPARE(s.explanation->手相解說->Caption(), QStringLiteral("【手】"));
    QVERIFY(s.explanation->isHidden());
  }

  void hover_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("detailTitle");  // the detail's first line, up to its first 又稱
    QTest::addColumn<int>("detailLines");
    QTest::newRow("square") << 0 << "【四角型】"
                            << "【方形手】" << 10;
    QTest::newRow("knotty") << 1 << "【竹節型】"
                            << "【哲學手】" << 10;
    QTest::newRow("pointed") << 2 << "【尖頭型】"
                             << "【精神手】" << 9;
    QTest::newRow("conic") << 3 << "【圓錐型】"
                           << "【圓錐形手】" << 10;
    QTest::newRow("spatulate") << 4 << "【原指型】"
                               << "【篦形手】" << 8;
    QTest::newRow("primitive") << 5 << "【竹匙型】"
                               << "【原始手】" << 8;
  }

  // Each hand shows its own entry, and the panel it shows comes up at once, its text inside its red frame.
  void hover() {
    QFETCH(int, index);
    QFETCH(QString, title);
    QFETCH(QString, detailTitle);
    QFETCH(int, detailLines);
    HandSection s;
    QVERIFY(openShapes(s));
    s.move(s.shapes->手形選擇[index]);

    QVERIFY(s.explanation->isVisible());
    const QStringList summary = lines(s.shapes->手形性格->Caption());
    QCOMPARE(summary.size(), 2);
    QCOMPARE(summary[0], title);
    const QStringList detail = lines(s.explanation->手相解說->Caption());
    QCOMPARE(detail.size(), detailLines);
    QCOMPARE(detail[0].left(detailTitle.size()), detailTitle);
    QVERIFY(detail.last().startsWith(QStringLiteral("【職業】：")));

    // The red frame's inner edge lies 1.5 pixels inside 120 twips from each side of the panel.
    const QRect text = s.explanation->手相解說->geometry();
    QVERIFY2(text.bottom() < s.explanation->height() - 10 && text.right() < s.explanation->width() - 10,
             qPrintable(QStringLiteral("%1 x %2").arg(text.right()).arg(text.bottom())));
    const QRect label = s.shapes->手形性格->geometry();
    QVERIFY(label.top() > tk::px(2400) && label.bottom() < s.shapes->height() && label.right() < s.shapes->width());
  }

  void theSurfaceClearsBothTexts_data() {
    QTest::addColumn<QPoint>("spot");  // twips within the panel
    QTest::newRow("strip between hands") << QPoint(1725, 1200);
    QTest::newRow("above the hands") << QPoint(4000, 60);
    QTest::newRow("the yellow band, off the label") << QPoint(9000, 3300);
  }

  void theSurfaceClearsBothTexts() {
    QFETCH(QPoint, spot);
    HandSection s;
    QVERIFY(openShapes(s));
    s.move(s.shapes->手形選擇[0]);
    s.move(s.in(s.shapes, spot.x(), spot.y()));
    QCOMPARE(s.shapes->手形性格->Caption(), QString());
    QCOMPARE(s.explanation->手相解說->Caption(), QString());
    QVERIFY(s.explanation->isVisible());
  }

  // Over a hotspot or the label only the control's own handler runs: the panel's would clear the texts.
  void hotspotsAndTheLabelKeepThePanelsHandlerOut() {
    HandSection s;
    QVERIFY(openShapes(s));
    s.move(s.shapes->手形選擇[1]);
    s.move(s.shapes->手形選擇[2]);
    QVERIFY(s.shapes->手形性格->Caption().startsWith(QStringLiteral("【尖頭型】")));
    s.move(s.shapes->手形性格);
    QVERIFY(s.shapes->手形性格->Caption().startsWith(QStringLiteral("【尖頭型】")));
    QVERIFY(s.explanation->手相解說->Caption().startsWith(QStringLiteral("【精神手】")));
  }

  // A hover in another tab shows the explanation panel; back on this tab it shows 手相解說 as it was left.
  void backFromAnotherTabShowsTheLastText() {
    HandSection s;
    QVERIFY(openShapes(s));
    s.move(s.shapes->手形選擇[5]);
    s.chooseTab(1);
    s.close();
    QVERIFY(s.open());
    s.move(s.nails->指甲選擇[0]);
    s.chooseTab(0);
    QVERIFY(s.explanation->手相解說->isVisible() && s.explanation->isVisible());
    QVERIFY(s.explanation->手相解說->Caption().startsWith(QStringLiteral("【原始手】")));
  }

  // Each hand is drawn under its own hotspot: the ink of each box lies inside the hotspot, and there is plenty.
  void eachHandLiesUnderItsHotspot() {
    HandSection s;
    QVERIFY(openShapes(s));
    QCOMPARE(tk::pictures::size(QStringLiteral("手形分析窗")), QSize(701, 238));
    const QImage drawing = s.shapes->grab().toImage();
    QCOMPARE(drawing.size(), QSize(701, 238));
    constexpr int kRule = 177;  // the red rule under the boxes
    int boxLeft = 0;
    for (int i = 0; i < 6; ++i) {
      const QRect hotspot = s.shapes->手形選擇[i]->geometry();
      const int boxRight = i < 5 ? (hotspot.right() + s.shapes->手形選擇[i + 1]->x()) / 2 : drawing.width() - 1;
      QRect ink;
      for (int y = 0; y < kRule; ++y) {
        for (int x = boxLeft; x <= boxRight; ++x) {
          const QColor c = drawing.pixelColor(x, y);
          const bool white = c.red() > 245 && c.green() > 245 && c.blue() > 245;
          const bool red = c.red() > 150 && c.green() < 90 && c.blue() < 90;
          if (!white && !red) ink |= QRect(x, y, 1, 1);
        }
      }
      QVERIFY2(hotspot.contains(ink), qPrintable(QStringLiteral("hand %1").arg(i)));
      QVERIFY(ink.width() > 60 && ink.height() > 100);
      boxLeft = boxRight + 1;
    }
    // Below the rule, the band is the panel's yellow.
    QCOMPARE(drawing.pixelColor(400, 200), QColor(255, 250, 177));
  }
};

QTEST_MAIN(HandShapeTest)
#include "hand_shape_test.moc"
