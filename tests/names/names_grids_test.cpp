// The last-digit rules and the reading of stroke captions, apart from any window.
#include <QtTest>

#include "names/tables/grids.h"

class NamesGridsTest : public QObject {
  Q_OBJECT

 private slots:
  void lastDigit_data() {
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("yinYang");
    QTest::addColumn<QString>("element");
    const char* elements[] = {"水", "木", "木", "火", "火", "土", "土", "金", "金", "水"};
    for (int digit = 0; digit <= 9; ++digit) {
      const QString number = QString::number(110 + digit);
      QTest::addRow("%s", qPrintable(number))
          << number << QString(digit % 2 == 0 ? "陰" : "陽") << QString::fromUtf8(elements[digit]);
    }
    QTest::newRow("blanks around") << " 8 "
                                   << "陰"
                                   << "金";
    QTest::newRow("empty") << ""
                           << ""
                           << "";
    QTest::newRow("element text") << "火"
                                  << ""
                                  << "";
    QTest::newRow("sign") << "-3"
                          << ""
                          << "";
    QTest::newRow("fraction") << "2.5"
                              << ""
                              << "";
    // Too many digits for a finite double: read as a number, it would be infinite.
    QTest::newRow("a million digits") << QString(1000000, u'9') << ""
                                      << "";
  }

  void lastDigit() {
    QFETCH(QString, number);
    QFETCH(QString, yinYang);
    QFETCH(QString, element);
    QCOMPARE(tk::尾數陰陽(number), yinYang);
    QCOMPARE(tk::尾數五行(number), element);
    QCOMPARE(tk::isStrokeNumber(number), !yinYang.isEmpty());
    QCOMPARE(tk::captionValue(number), yinYang.isEmpty() ? 0.0 : number.trimmed().toDouble());
  }

  // No grid shows "inf": a stroke text beyond a double counts 0 like any text that is no number, and a sum that
  // overflows has no number.
  void hugeStrokeTextsGiveNoInfiniteGrid() {
    const QString million(1000000, u'9');
    const QString nearMax(308, u'9');  // finite, but two of them add up to infinity
    const tk::GridNumbers a = tk::sumGrids({million, "5", "6", million}, "張", "明");
    QCOMPARE(a.天格, std::optional<double>(5));
    QCOMPARE(a.地格, std::optional<double>(6));
    QCOMPARE(a.外格, std::optional<double>(0));
    QCOMPARE(a.總格, std::optional<double>(11));
    const tk::GridNumbers b = tk::sumGrids({nearMax, nearMax, "", ""}, "張", "1");
    QCOMPARE(b.天格, std::nullopt);
    QCOMPARE(b.總格, std::nullopt);
    QCOMPARE(b.外格, std::optional<double>(nearMax.toDouble()));
  }

  void strokeItems() {
    QCOMPARE(tk::strokeItemNumber("1畫"), std::optional<int>(1));
    QCOMPARE(tk::strokeItemNumber("31畫"), std::optional<int>(31));
    for (const char* other : {"筆劃", "0畫", "32畫", "08畫", "8", ""}) {
      QVERIFY2(!tk::strokeItemNumber(QString::fromUtf8(other)), other);
    }
  }
};

QTEST_MAIN(NamesGridsTest)
#include "names_grids_test.moc"
