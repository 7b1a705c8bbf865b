// Characters outside code page 950: simplified ones, which have a traditional form to type instead, and
// traditional ones the code page lacks, which have none.
#include "platform/simplified_form.h"

#include <QTest>

#include "platform/codepage950.h"

using namespace tk;

class SimplifiedFormTest : public QObject {
  Q_OBJECT

 private slots:
  void simplifiedOrTraditional_data() {
    QTest::addColumn<QString>("character");
    QTest::addColumn<bool>("simplified");
    // Simplified forms of surnames and common characters.
    for (const char16_t* c : {u"张", u"郑", u"刘", u"国", u"语", u"镕", u"丢", u"户"})
      QTest::newRow(QString::fromUtf16(c).toUtf8()) << QString::fromUtf16(c) << true;
    // Traditional characters of Taiwanese names and variants that code page 950 lacks; 𠮷 lies beyond U+FFFF.
    for (const char16_t* c : {u"喆", u"堃", u"媖", u"彣", u"峯", u"綉", u"煊", u"崐", u"𠮷"})
      QTest::newRow(QString::fromUtf16(c).toUtf8()) << QString::fromUtf16(c) << false;
    // Not Chinese at all.
    QTest::newRow("é") << QStringLiteral("é") << false;
    QTest::newRow("emoji") << QStringLiteral("😀") << false;
  }

  void simplifiedOrTraditional() {
    QFETCH(QString, character);
    QFETCH(bool, simplified);
    const QList<uint> codePoints = character.toUcs4();
    QCOMPARE(codePoints.size(), 1);
    // Only characters that a box holds as "?" are asked about.
    QVERIFY(!cp950::representable(codePoints[0]));
    QCOMPARE(isSimplifiedForm(codePoints[0]), simplified);
  }
};

QTEST_APPLESS_MAIN(SimplifiedFormTest)
#include "simplified_form_test.moc"
