// The numerology panel: what a picker's click shows after an opening or after an earlier judgment, the hovers of
// the pickers and the panel, and the opening that empties the panel.
#include <QtTest>

#include "judgments/judgment_section_fixture.h"

using tk::Image;
using tk::NumerologyPanel;
using tk::testing::JudgmentSection;
using tk::testing::Sex;

namespace {

enum class Before { Opening, JudgmentOf24 };

// The section open with a name entered and the numerology panel opened by its button.
bool start(JudgmentSection& s) { return s.openJudgment({"黃", "柏", "宇", "書"}, s.panel->理數之判斷, s.numerology); }

// Gives the picker's grid the caption and clicks the picker, through the window.
void judge(JudgmentSection& s, int picker, const QString& caption) {
  s.grids()[picker]->setCaption(caption);
  s.click(s.numerology->理數選項[picker]);
}

QStringList pickerPictures(const NumerologyPanel* n) {
  QStringList pictures;
  for (const Image* picker : n->理數選項) pictures << picker->Picture();
  return pictures;
}

int lineCount(const QString& text) { return text.isEmpty() ? 0 : int(text.count(QStringLiteral("\r\n"))) + 1; }

const QStringList kBlack{"五格黑一", "五格黑二", "五格黑三", "五格黑四", "五格黑五"};

}  // namespace

Q_DECLARE_METATYPE(Before)

class NumerologyTest : public QObject {
  Q_OBJECT

 private slots:
  void pickerClick_data() {
    QTest::addColumn<Before>("before");
    QTest::addColumn<int>("picker");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<Sex>("sex");
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("seal");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("lines");

    const auto row = [](const char* name, Before before, int picker, const char* caption, Sex sex, const char* number,
                        const char* seal, const char* title, int lines) {
      QTest::newRow(name) << before << picker << QString::fromUtf8(caption) << sex << QString::fromUtf8(number)
                          << QString::fromUtf8(seal) << QString::fromUtf8(title) << lines;
    };
    const Before open = Before::Opening;
    const Before after24 = Before::JudgmentOf24;
    row("總格 25", open, 3, "25", Sex::Man, "25", "理數吉圖", "【奇能靈敏】", 5);
    row("天格 1", open, 0, "1", Sex::Man, "1", "理數吉圖", "【富貴幸福】", 3);
    row("凶 2", open, 1, "2", Sex::Man, "2", "理數凶圖", "【破敗亂離】", 3);
    row("半吉 38", open, 2, "38", Sex::Woman, "38", "理數半吉圖", "【意志薄弱】", 2);
    row("81", open, 3, "81", Sex::Man, "81", "理數吉圖", "【天官賜福】", 2);
    row("7 for a man", open, 3, "7", Sex::Man, "7", "理數吉圖", "【精悍獨斷】", 3);
    row("7 for a woman", open, 3, "7", Sex::Woman, "7", "理數吉圖", "【精悍獨斷】", 5);
    row("17 for a woman", open, 4, "17", Sex::Woman, "17", "理數吉圖", "【易疏人和】", 5);
    row("23 for a man", open, 1, "23", Sex::Man, "23", "理數吉圖", "【隆昌壯麗】", 3);
    row("23 for a woman", open, 1, "23", Sex::Woman, "23", "理數吉圖", "【隆昌壯麗】", 4);
    row("29 for a woman", open, 2, "29", Sex::Woman, "29", "理數吉圖", "【活力充沛】", 4);
    // With no sex chosen the entry's own lines, not the text judged before.
    row("7 with no sex after 24", after24, 3, "7", Sex::None, "7", "理數吉圖", "【精悍獨斷】", 3);
    row("half down to even", open, 3, "12.5", Sex::Man, "12", "理數凶圖", "【寂寞孤獨】", 3);
    row("half up to even", open, 3, "13.5", Sex::Man, "14", "理數凶圖", "【沉淪災厄】", 3);
    // No number of the table: the number and the oval, and no reading at all, whatever was shown before.
    row("empty caption", open, 1, "", Sex::Man, "0", "", "", 0);
    row("empty caption after 24", after24, 1, "", Sex::Man, "0", "", "", 0);
    row("82", open, 4, "82", Sex::Man, "82", "", "", 0);
    row("90 after 24", after24, 2, "90", Sex::Man, "90", "", "", 0);
    row("255 after 24", after24, 3, "255", Sex::Man, "255", "", "", 0);
    row("beyond 8 bits after 24", after24, 3, "300", Sex::Woman, "300", "", "", 0);
    row("below 0 after 24", after24, 4, "-3", Sex::Man, "-3", "", "", 0);
  }

  void pickerClick() {
    QFETCH(Before, before);
    QFETCH(int, picker);
    QFETCH(QString, caption);
    QFETCH(Sex, sex);
    QFETCH(QString, number);
    QFETCH(QString, seal);
    QFETCH(QString, title);
    QFETCH(int, lines);
    JudgmentSection s;
    QVERIFY(start(s));
    if (before == Before::JudgmentOf24) {
      s.choose(Sex::Man);
      judge(s, 0, QStringLiteral("24"));
      QCOMPARE(s.numerology->數理四字->Caption(), QStringLiteral("【財源廣進】"));
    }
    s.choose(sex);
    judge(s, picker, caption);

    const NumerologyPanel* n = s.numerology;
    QVERIFY(n->五格選框->isVisible());
    QCOMPARE(n->五格選框->Left(), 7320 + 720 * picker);
    QCOMPARE(n->五格選框->Top(), 240);
    QCOMPARE(n->理數劃->Caption(), number);
    QCOMPARE(n->理數吉凶->Picture(), seal);
    QCOMPARE(n->數理四字->Caption(), title);
    QCOMPARE(lineCount(n->數理說明->Caption()), lines);
    QCOMPARE(n->數理說明2->Caption(), n->數理說明->Caption());
    QCOMPARE(n->數理說明2->Top(), n->數理說明->Top() + 15);
    // The number and the title stand in the middle of their boxes; a two-digit number inside its box; five
    // lines and their shadow end inside the red frame.
    QVERIFY(qAbs(n->理數劃->Left() + n->理數劃->Width() / 2.0 - (360 + 975 / 2.0)) <= 15);
    if (number.size() <= 2) QVERIFY(n->理數劃->Left() >= 360 && n->理數劃->Left() + n->理數劃->Width() <= 1335);
    if (!title.isEmpty()) QVERIFY(qAbs(n->數理四字->Left() + n->數理四字->Width() / 2.0 - (2880 + 4095 / 2.0)) <= 15);
    QVERIFY(n->數理說明2->Top() + n->數理說明2->Height() <= 120 + 3135);
  }

  // Every text ends a few pixels above the red frame below it, as the panel is seen: the grey shadow under its
  // last line included. A woman is shown the longest texts, her lines after those of 7, 17, 23 and 29.
  void textsEndAFewPixelsAboveTheFrame() {
    JudgmentSection s;
    QVERIFY(start(s));
    s.choose(Sex::Woman);
    NumerologyPanel* n = s.numerology;
    const QRgb panelYellow = qRgb(255, 250, 177);
    for (int number = 1; number <= 81; ++number) {
      judge(s, 3, QString::number(number));
      const QImage seen = n->grab().toImage().convertToFormat(QImage::Format_RGB32);
      const QRect text = n->數理說明->geometry() | n->數理說明2->geometry();
      // The frame's first row, down the bare column left of the text.
      int frameTop = text.top();
      while (frameTop < seen.height() && seen.pixel(text.left() - 6, frameTop) == panelYellow) ++frameTop;
      int lastInk = frameTop - 1;
      const auto rowIsBare = [&](int y) {
        for (int x = text.left(); x <= text.right(); ++x) {
          if (seen.pixel(x, y) != panelYellow) return false;
        }
        return true;
      };
      while (lastInk > text.top() && rowIsBare(lastInk)) --lastInk;
      QVERIFY(lastInk > text.top());
      QVERIFY2(frameTop - 1 - lastInk >= 3,
               qPrintable(QStringLiteral("%1: %2 bare rows above the frame").arg(number).arg(frameTop - 1 - lastInk)));
    }
  }

  // The oval only marks the picker it rings: a click there judges the grid as it stands now.
  void theOvalLetsTheClicksThroughToItsPicker() {
    JudgmentSection s;
    QVERIFY(start(s));
    judge(s, 3, QStringLiteral("25"));
    judge(s, 3, QStringLiteral("24"));
    QCOMPARE(s.numerology->理數劃->Caption(), QStringLiteral("24"));
    judge(s, 2, QStringLiteral("23"));
    QCOMPARE(s.numerology->理數劃->Caption(), QStringLiteral("23"));
  }

  void hovers() {
    JudgmentSection s;
    QVERIFY(start(s));
    NumerologyPanel* n = s.numerology;
    const QPoint bareSurface = n->mapTo(s.window.get(), tk::pxPoint(7200, 1000));
    QCOMPARE(pickerPictures(s.numerology), kBlack);

    auto with = [](std::initializer_list<std::pair<int, const char*>> red) {
      QStringList pictures = kBlack;
      for (const auto& [i, store] : red) pictures[i] = QString::fromUtf8(store);
      return pictures;
    };
    s.move(n->理數選項[2]);
    QCOMPARE(pickerPictures(s.numerology), with({{2, "五格紅三"}}));
    s.move(n->理數選項[4]);
    QCOMPARE(pickerPictures(s.numerology), with({{2, "五格紅三"}, {4, "五格紅五"}}));
    s.move(bareSurface);
    QCOMPARE(pickerPictures(s.numerology), kBlack);

    // A click changes no picker picture: the one under the pointer stays red, the others as they were.
    s.move(n->理數選項[1]);
    s.click(n->理數選項[1]);
    QVERIFY(n->五格選框->isVisible());
    QCOMPARE(pickerPictures(s.numerology), with({{1, "五格紅二"}}));
    // Under the oval the picker gets its moves as the others do.
    s.move(bareSurface);
    s.move(n->理數選項[1]);
    QCOMPARE(pickerPictures(s.numerology), with({{1, "五格紅二"}}));

    // Left red while the panel was hidden, a picker stays red until the pointer moves over the panel.
    s.move(bareSurface);
    s.move(n->理數選項[3]);
    s.click(s.panel->男女選項[1]);
    QVERIFY(n->isHidden());
    s.enterName({"黃", "柏", "宇", "書"}, 1);
    s.click(s.panel->理數之判斷);
    QVERIFY(n->isVisible());
    QCOMPARE(pickerPictures(s.numerology), with({{3, "五格紅四"}}));
    s.move(bareSurface);
    QCOMPARE(pickerPictures(s.numerology), kBlack);
  }

  void openingEmptiesThePanel() {
    JudgmentSection s;
    QVERIFY(start(s));
    NumerologyPanel* n = s.numerology;
    s.move(n->理數選項[4]);
    judge(s, 3, QStringLiteral("25"));
    QCOMPARE(n->數理四字->Caption(), QStringLiteral("【奇能靈敏】"));

    // Another judgment covers the panel and leaves it as it was.
    s.click(s.panel->三才之判斷);
    QVERIFY(n->isVisible());
    QCOMPARE(n->理數劃->Caption(), QStringLiteral("25"));

    const auto expectEmpty = [&] {
      QVERIFY(n->isVisible());
      QVERIFY(n->五格選框->isHidden());
      for (const tk::Label* label : {n->理數劃, n->數理四字, n->數理說明, n->數理說明2}) {
        QVERIFY2(label->Caption().isEmpty(), qPrintable(label->objectName()));
      }
      QCOMPARE(n->理數吉凶->Picture(), QString());
      // The pickers keep their pictures.
      QCOMPARE(n->理數選項[4]->Picture(), QStringLiteral("五格紅五"));
    };
    s.click(s.panel->理數之判斷);
    expectEmpty();
    const QObjectList panels = s.window->children();
    QVERIFY(panels.indexOf(n) > panels.indexOf(s.window->三才分析窗));

    // A click on the button while the panel is in front, through the marker that rings the button, empties it too.
    judge(s, 3, QStringLiteral("25"));
    QVERIFY(s.panel->查詢外框->isVisible());
    QVERIFY(s.panel->查詢外框->geometry().contains(s.panel->理數之判斷->geometry()));
    s.click(s.panel->理數之判斷);
    expectEmpty();
  }
};

QTEST_MAIN(NumerologyTest)
#include "numerology_test.moc"
