// The fingerprint tab: the three modes, the finger toggle of the two hands with its reading in 指紋解說窗, the hints,
// and the pattern hovers that explain the eleven patterns in 手相解說窗. Every pointer event goes through the
// window, as the user's do.
#include <QtTest>
#include <memory>

#include "app/feature_menu.h"
#include "hand/fingerprint_panel.h"
#include "hand/fingerprint_reading_panel.h"
#include "hand/hand_explanation_panel.h"
#include "hand/hand_panel.h"
#include "hand/tables/fingerprint_combination_table.h"
#include "hand/tables/fingerprint_pattern_table.h"
#include "platform/twips.h"
#include "support/started_window.h"

using tk::FingerprintPanel;
using tk::FingerprintReadingPanel;

namespace {

// A started window with the hand section opened from the menu and its fingerprint tab on view, as the tab
// 手相功能(2) leaves it.
struct FingerprintTab : tk::testing::StartedWindow {
  // These three point into the window that StartedWindow holds and are null until open() sets
  // them, so a test must call open() before it touches any of them.
  FingerprintPanel* tab = nullptr;
  FingerprintReadingPanel* reading = nullptr;
  tk::HandExplanationPanel* explanation = nullptr;

  // Gives up before the first click when the window was never exposed, leaving the pointers null.
  // Otherwise the result is whether the tab really came on view, so tests wrap the call in QVERIFY
  // and stop there on failure.
  bool open() {
    if (!exposed) return false;
    tab = window->手相分析窗->指紋分析窗;
    reading = window->指紋解說窗;
    explanation = window->手相解說窗;
    click(window->功能選項窗->功能選項[1]);
    showTab();
    return tab->isVisible();
  }

  void showTab() { click(window->手相分析窗->手相功能[2]); }

  // One step of a sequence: "0" "1" "2" a mode label, "m1" … "m5" / "f1" … "f5" a finger of the male / female
  // hand, "t0" … "t2" a tab of the section, "leave" the section's close button and "back" the menu entry and the
  // tab again.
  void run(const QString& step) {
    // The branches look at length and first letter, so a new step word must not have one character
    // or begin with m or f, and a two-letter word must not begin with t. "t2" clicks the same
    // label as showTab().
    if (step.size() == 2 && step.startsWith(u't')) {
      click(window->手相分析窗->手相功能[step.mid(1).toInt()]);
    } else if (step.size() == 1) {
      // The number goes straight in as an index: labels count from 0, fingers from 1.
      click(tab->指性別[step.toInt()]);
    } else if (step.startsWith(u'm')) {
      click(tab->男指選項[step.mid(1).toInt()]);
    } else if (step.startsWith(u'f')) {
      click(tab->女指選項[step.mid(1).toInt()]);
    } else if (step == u"leave") {
      click(window->手相分析窗->關閉功能);
    } else if (step == u"back") {
      click(window->功能選項窗->功能選項[1]);
      showTab();
    } else {
      // QFAIL returns from run() alone. The test is marked as failed, but its caller carries on
      // with the next step.
      QFAIL(qPrintable(QStringLiteral("no such step: ") + step));
    }
  }

  // The order is shared: entryTexts() joins the fields of a table entry in the same order, and
  // everyReadingFitsTheRowsOfTheTable() uses the position here as the row number. Change one and
  // the others must follow.
  QList<tk::Label*> texts() const {
    return {reading->詩曰解說, reading->性格解說, reading->婚姻解說,
            reading->運勢解說, reading->健康解說, reading->職業解說};
  }

  // The six captions, joined.
  QString shownTexts() const {
    QStringList captions;
    for (const tk::Label* text : texts()) captions << text->Caption();
    return captions.join(u'|');
  }

  // Puts the Tags of fingers 1 to 5 into one string, thumb first; element 0 of the array is
  // skipped. "01000" means finger 2 has Tag 1 and the others 0. The same five characters are the
  // key of a reading in the combination table.
  static QString tags(const std::array<tk::Image*, 6>& fingers) {
    QString states;
    for (int i = 1; i <= 5; ++i) states += fingers[i]->Tag();
    return states;
  }
};

// The expected counterpart of shownTexts(): the same six texts with the same separator, taken from
// the table.
QString entryTexts(const QString& key) {
  const std::optional<tk::指紋組合解說> entry = tk::指紋組合查詢(key);
  // A key without an entry gives a text that names it, so the comparison in the test fails with a
  // readable message and the empty optional is never dereferenced.
  if (!entry) return QStringLiteral("no entry for ") + key;
  return QStringList{entry->詩曰.toString(), entry->性格.toString(), entry->婚姻.toString(),
                     entry->運勢.toString(), entry->健康.toString(), entry->職業.toString()}
      .join(u'|');
}

// Six empty captions joined by five bars, which is what shownTexts() gives when no label holds
// text.
QString emptyTexts() { return QStringLiteral("|||||"); }

}  // namespace

// Qt Test runs the private slots as tests and pairs a slot with the one of the same name ending in
// _data, which supplies its rows. Every test builds its own FingerprintTab, so no click or text
// carries over from one to the next.
class FingerprintTabTest : public QObject {
  Q_OBJECT

 private slots:
  void startsInThePatternViewWithTheHandsAsDesigned() {
    FingerprintTab t;
    QVERIFY(t.open());
    // isVisible() also needs all ancestors on view, so this confirms the tab itself; the
    // isHidden() checks below ask about the widget's own state.
    for (const tk::Image* pattern : t.tab->指紋選項) QVERIFY(pattern->isVisible());
    QVERIFY(t.tab->男性指紋->isHidden());
    QVERIFY(t.tab->女性指紋->isHidden());
    QVERIFY(t.reading->isHidden());
    QCOMPARE(t.shownTexts(), emptyTexts());
    // The ring's place for mode 0, the first entry of ringTops further down.
    QCOMPARE(t.tab->指紋選圖->Top(), 180);
    QCOMPARE(t.tab->指紋選圖->Left(), 0);

    // Fingers at their places and sizes; a finger keeps its size whatever it shows, the empty thumb too.
    const struct {
      // Twips, in finger order from the thumb. The hands mirror each other: the male thumb is the
      // leftmost finger, the female thumb the rightmost.
      int left, top, width, height;
    } male[] = {{2400, 2400, 1035, 765},
                {3480, 480, 555, 855},
                {4440, 0, 675, 1095},
                {5520, 360, 675, 975},
                {6360, 1440, 555, 855}},
      female[] = {{6000, 2400, 975, 855},
                  {5280, 480, 615, 915},
                  {4320, 0, 615, 1095},
                  {3240, 360, 615, 975},
                  {2460, 1440, 555, 855}};
    // Finger i belongs to places[i - 1], since the fingers count from 1 and the table from 0. A
    // failed QCOMPARE leaves only the lambda, so the test then goes on to the other hand.
    const auto checkPlaces = [](const std::array<tk::Image*, 6>& fingers, const auto& places) {
      for (int i = 1; i <= 5; ++i) {
        const auto& p = places[i - 1];
        QCOMPARE(fingers[i]->geometry(), tk::pxRect(p.left, p.top, p.width, p.height));
      }
    };
    checkPlaces(t.tab->男指選項, male);
    checkPlaces(t.tab->女指選項, female);
    // The thumb starts with no picture but Tag 1. Its first click therefore flips it to 0 and
    // shows the round picture, which the click sequences below rely on.
    for (const auto* fingers : {&t.tab->男指選項, &t.tab->女指選項}) {
      QCOMPARE((*fingers)[1]->Picture(), QString());
      QCOMPARE(FingerprintTab::tags(*fingers), QStringLiteral("10000"));
    }
    for (int i = 2; i <= 5; ++i) {
      QCOMPARE(t.tab->男指選項[i]->Picture(), QStringLiteral("男圓圖(%1)").arg(i));
      QCOMPARE(t.tab->女指選項[i]->Picture(), QStringLiteral("女圓圖(%1)").arg(i));
    }
    QCOMPARE(t.tab->男指紋說明->Caption(), QStringLiteral("說明"));
    QCOMPARE(t.tab->女指紋說明->Caption(), QStringLiteral("說明"));

    // The patterns: bordered, 900 × 1215 twips round a 58 × 79 picture.
    const int lefts[] = {2760, 4440, 5520, 6600, 7680, 8760, 4440, 5520, 6600, 7680, 8760};
    // Patterns 0 to 5 form the upper row and 6 to 10 the lower, which starts under pattern 1:
    // pattern 6 has left 4440 and top 2160.
    for (int i = 0; i < 11; ++i) {
      QCOMPARE(t.tab->指紋選項[i]->geometry(), tk::pxRect(lefts[i], i <= 5 ? 840 : 2160, 900, 1215));
      QCOMPARE(t.tab->指紋選項[i]->Picture(), QStringLiteral("指紋選項(%1)").arg(i));
    }
  }

  // Click sequences from the start, and what the clicked hands and the reading show after them.
  void fingerClicksShowTheReadingOfACompleteHand_data() {
    // Steps run from left to right on a freshly opened tab. That tab is in mode 0 with both hands
    // hidden, so a mode must be clicked before a finger can be.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("maleThumb");
    QTest::addColumn<QString>("maleTags");
    QTest::addColumn<QString>("femaleThumb");
    QTest::addColumn<QString>("femaleTags");
    QTest::addColumn<bool>("readingShown");
    // Independent of readingShown: a reading put away by leaving the section or changing the tab
    // still holds its texts, while a mode switch empties them.
    QTest::addColumn<QString>("key");  // whose texts the six labels show; empty for none

    // The thumb goes from Tag 1 to 0 and the other four already stand at 0, so one click completes
    // the key 00000.
    QTest::newRow("the thumb's first click shows a whorl and the reading at once") << "1 m1"
                                                                                   << "男圓圖(1)"
                                                                                   << "00000"
                                                                                   << ""
                                                                                   << "10000" << true << "00000";
    // Finger 2 flips to 1, but the thumb still has no picture, so the hand is not complete and
    // nothing is read.
    QTest::newRow("fingers before the thumb only toggle") << "1 m2"
                                                          << ""
                                                          << "11000"
                                                          << ""
                                                          << "10000" << false << "";
    QTest::newRow("then the thumb shows the reading") << "1 m2 m1"
                                                      << "男圓圖(1)"
                                                      << "01000"
                                                      << ""
                                                      << "10000" << true << "01000";
    QTest::newRow("every click of a complete hand reads anew") << "1 m1 m2 m5"
                                                               << "男圓圖(1)"
                                                               << "01001"
                                                               << ""
                                                               << "10000" << true << "01001";
    QTest::newRow("the same finger twice reads as before") << "1 m1 m3 m3"
                                                           << "男圓圖(1)"
                                                           << "00000"
                                                           << ""
                                                           << "10000" << true << "00000";
    // The first m1 sets Tag 0. Coming back to mode 1 takes the thumb's picture away but not its
    // Tag, so the last m1 flips 0 to 1 and shows 流圖 instead of the 圓圖 of a first click.
    QTest::newRow("the thumb set after a mode shows the opposite of its Tag") << "1 m1 2 1 m1"
                                                                              << "男流圖(1)"
                                                                              << "10000"
                                                                              << ""
                                                                              << "10000" << true << "10000";
    // A mode empties the thumb of the hand it shows, not that of the hand it hides. The reading
    // goes away and loses its texts all the same.
    QTest::newRow("mode 1 leaves the female thumb") << "2 f1 f2 1"
                                                    << ""
                                                    << "10000"
                                                    << "女圓圖(1)"
                                                    << "01000" << false << "";
    QTest::newRow("mode 2 empties the female thumb, keeping its Tag") << "2 f1 f2 1 2"
                                                                      << ""
                                                                      << "10000"
                                                                      << ""
                                                                      << "01000" << false << "";
    QTest::newRow("the female hand reads the same table") << "2 f1 f2 f4"
                                                          << ""
                                                          << "10000"
                                                          << "女圓圖(1)"
                                                          << "01010" << true << "01010";
    // Mode 0 shows no hand, so no thumb is emptied: the male thumb keeps its picture while the
    // reading is hidden and cleared.
    QTest::newRow("mode 0 hides both hands and the reading, changing no finger") << "1 m1 m4 0"
                                                                                 << "男圓圖(1)"
                                                                                 << "00010"
                                                                                 << ""
                                                                                 << "10000" << false << "";
    // Clicking the current mode is not ignored: the thumb loses its picture, its Tag stays 0, and
    // the reading is cleared.
    QTest::newRow("the mode shown again runs the switch again") << "1 m1 1"
                                                                << ""
                                                                << "00000"
                                                                << ""
                                                                << "10000" << false << "";
    // Unlike a mode switch, this keeps the thumb's picture and the six texts, so the key is given
    // although the reading is hidden.
    QTest::newRow("leaving the section hides the reading, the hand stays set") << "1 m1 m2 leave back"
                                                                               << "男圓圖(1)"
                                                                               << "01000"
                                                                               << ""
                                                                               << "10000" << false << "01000";
    // The thumb kept its picture, so the hand still counts as complete and one click on finger 2,
    // from 1 back to 0, brings up 00000.
    QTest::newRow("back from leaving, a click on a complete hand shows the new reading") << "1 m1 m2 leave back m2"
                                                                                         << "男圓圖(1)"
                                                                                         << "00000"
                                                                                         << ""
                                                                                         << "10000" << true << "00000";
    QTest::newRow("another tab and back hides the reading, the hand stays set") << "1 m1 m2 t0 t2"
                                                                                << "男圓圖(1)"
                                                                                << "01000"
                                                                                << ""
                                                                                << "10000" << false << "01000";
    QTest::newRow("back from another tab, a click on a complete hand reads anew") << "1 m1 m2 t0 t2 m2"
                                                                                  << "男圓圖(1)"
                                                                                  << "00000"
                                                                                  << ""
                                                                                  << "10000" << true << "00000";
    // The thumb needs two clicks to reach Tag 1: the first gives 0, the second 1. Fingers 4 and 5
    // then turn 10000 into 10011.
    QTest::newRow("10011 has a reading of its own") << "1 m1 m1 m4 m5"
                                                    << "男流圖(1)"
                                                    << "10011"
                                                    << ""
                                                    << "10000" << true << "10011";
    QTest::newRow("11010 has a reading of its own") << "1 m1 m1 m2 m4"
                                                    << "男流圖(1)"
                                                    << "11010"
                                                    << ""
                                                    << "10000" << true << "11010";
  }

  void fingerClicksShowTheReadingOfACompleteHand() {
    QFETCH(QString, steps);
    FingerprintTab t;
    QVERIFY(t.open());
    for (const QString& step : steps.split(u' ')) t.run(step);

    QFETCH(QString, maleThumb);
    QFETCH(QString, maleTags);
    QFETCH(QString, femaleThumb);
    QFETCH(QString, femaleTags);
    QFETCH(bool, readingShown);
    QFETCH(QString, key);
    QCOMPARE(t.tab->男指選項[1]->Picture(), maleThumb);
    QCOMPARE(FingerprintTab::tags(t.tab->男指選項), maleTags);
    QCOMPARE(t.tab->女指選項[1]->Picture(), femaleThumb);
    QCOMPARE(FingerprintTab::tags(t.tab->女指選項), femaleTags);
    // The negated isHidden() asks for the panel's own state, whatever its ancestors do.
    QCOMPARE(!t.reading->isHidden(), readingShown);
    QCOMPARE(t.shownTexts(), key.isEmpty() ? emptyTexts() : entryTexts(key));
    // Every finger shows the store of its Tag (the thumb may be empty), and keeps its size.
    for (const auto& [fingers, hand] : {std::pair{&t.tab->男指選項, u"男"}, std::pair{&t.tab->女指選項, u"女"}}) {
      for (int i = 1; i <= 5; ++i) {
        const tk::Image* finger = (*fingers)[i];
        if (finger->Picture().isEmpty()) continue;
        // Builds the picture name expected from the Tag: male finger 4 with Tag 1 gives 流圖 after
        // 男, and arg() fills in the 4.
        const QString store =
            QString::fromUtf16(hand) + QString::fromUtf16(finger->Tag() == u"0" ? u"圓圖(%1)" : u"流圖(%1)");
        QCOMPARE(finger->Picture(), store.arg(i));
      }
    }
    QCOMPARE(t.tab->男指選項[1]->size(), tk::pxRect(0, 0, 1035, 765).size());
    QCOMPARE(t.tab->女指選項[1]->size(), tk::pxRect(0, 0, 975, 855).size());
    // The mode ring stands at the mode last clicked.
    const int lastMode = [&] {
      // The tab opens in mode 0, so sequences count from there. Only mode steps have one
      // character: "1 m1 2 1 m1" ends in mode 1, and "t0" is passed over because a change of tab
      // keeps the mode.
      int mode = 0;
      for (const QString& step : steps.split(u' ')) {
        if (step.size() == 1) mode = step.toInt();
      }
      return mode;
    }();
    // Tops in twips, indexed by mode.
    const int ringTops[] = {180, 1140, 1980};
    QCOMPARE(t.tab->指紋選圖->Top(), ringTops[lastMode]);
    QCOMPARE(!t.tab->男性指紋->isHidden(), lastMode == 1);
    QCOMPARE(!t.tab->女性指紋->isHidden(), lastMode == 2);
    for (const tk::Image* pattern : t.tab->指紋選項) QCOMPARE(!pattern->isHidden(), lastMode == 0);
  }

  // A reading with fewer lines after one with more leaves no trace of the lines it lost: each label holds and
  // shows the new text alone.
  void aShorterReadingReplacesTheLongerWhole_data() {
    // The part before " | " must lead to the first key and the part after it to the second, which
    // the test checks at both points.
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // m1 brings the thumb to 0 and m5 sets finger 5, giving 00001; the second m5 takes it back to
    // 00000.
    QTest::newRow("00001 to 00000: 性格 from three lines to two") << "1 m1 m5 | m5"
                                                                  << "00001"
                                                                  << "00000";
    QTest::newRow("10000 to 10001: 婚姻 from two lines to one") << "1 m1 m1 | m5"
                                                                << "10000"
                                                                << "10001";
    QTest::newRow("00000 to 00010: 運勢 from two lines to one") << "1 m1 | m4"
                                                                << "00000"
                                                                << "00010";
  }

  void aShorterReadingReplacesTheLongerWhole() {
    QFETCH(QString, steps);
    QFETCH(QString, first);
    QFETCH(QString, second);
    // The label sizes of the second reading, shown straight after a mode switch.
    QList<QSize> fresh;
    {
      // This window lives in a block of its own, so it is gone before the next one starts; only
      // the measured sizes outlast it.
      FingerprintTab t;
      QVERIFY(t.open());
      t.run(QStringLiteral("1"));
      // Calls the reading directly, with one character of the key per finger in finger order:
      // "00010" becomes "0", "0", "0", "1", "0". No earlier reading has touched the labels, so
      // their sizes serve as the reference.
      t.reading->指紋分析解說(second.mid(0, 1), second.mid(1, 1), second.mid(2, 1), second.mid(3, 1), second.mid(4, 1));
      for (const tk::Label* text : t.texts()) fresh << text->size();
    }
    FingerprintTab t;
    QVERIFY(t.open());
    const QStringList parts = steps.split(QStringLiteral(" | "));
    for (const QString& step : parts[0].split(u' ')) t.run(step);
    // Makes sure the longer reading is really in place; without it the replacement below would
    // prove nothing.
    QCOMPARE(t.shownTexts(), entryTexts(first));
    QList<QSize> before;
    for (const tk::Label* text : t.texts()) before << text->size();
    for (const QString& step : parts[1].split(u' ')) t.run(step);
    QCOMPARE(t.shownTexts(), entryTexts(second));
    QList<QSize> after;
    for (const tk::Label* text : t.texts()) after << text->size();
    // Equal sizes show that the labels shrank to fit the new text and kept nothing of the old
    // height or width.
    QCOMPARE(after, fresh);
    // The two readings must differ in size. If a change to the table made them equal, the check
    // above would pass without testing anything, and another pair of keys would be needed.
    QVERIFY(after != before);
    // What the panel shows is the second reading alone: the same pixels as after a fresh start.
    const QImage shown = t.reading->grab().toImage();
    FingerprintTab again;
    QVERIFY(again.open());
    again.run(QStringLiteral("1"));
    // The mode switch leaves the reading hidden and no finger is clicked here, so the test brings
    // the panel on view itself.
    again.reading->show();
    again.reading->指紋分析解說(second.mid(0, 1), second.mid(1, 1), second.mid(2, 1), second.mid(3, 1),
                                second.mid(4, 1));
    // The pixels catch what captions and sizes cannot, such as remains of the old text still
    // painted around a smaller label.
    QCOMPARE(shown, again.reading->grab().toImage());
  }

  // Every reading stands in the rows of the table: each label's top and bottom inside its row, its right end
  // inside the text column, opaque in the panel colour, black.
  void everyReadingFitsTheRowsOfTheTable() {
    FingerprintTab t;
    QVERIFY(t.open());
    // Panel pixels. The row limits and the column end below are only right for a table at this
    // place and of this size.
    QCOMPARE(t.reading->指紋解說表->geometry(), QRect(8, 8, 747, 211));
    // The rows in panel pixels, and the end of the text column.
    const struct { int top, bottom; } rows[] = {{11, 36}, {39, 87}, {90, 123}, {126, 159}, {162, 187}, {190, 215}};
    // The table's left edge, 8, plus an offset inside it: 751, a little short of the table's own
    // last pixel column at 754.
    constexpr int kTextColumnEnd = 8 + 743;
    // Goes through the whole table, so an entry added later is measured too.
    for (const tk::指紋組合解說& entry : tk::指紋組合解說表()) {
      const QString key = entry.鍵.toString();
      t.reading->指紋分析解說(key.mid(0, 1), key.mid(1, 1), key.mid(2, 1), key.mid(3, 1), key.mid(4, 1));
      for (int row = 0; row < 6; ++row) {
        const QRect g = t.texts()[row]->geometry();
        // One loop covers all entries without data rows, so the message has to name the key and
        // the label that failed.
        const QString where = key + QLatin1Char(' ') + t.texts()[row]->objectName();
        // QRect::bottom() is the last pixel inside the rectangle. In the second row a label with
        // top 39 may be 49 pixels high, ending at 87; one more pixel fails.
        QVERIFY2(g.top() >= rows[row].top && g.bottom() <= rows[row].bottom, qPrintable(where));
        // The left edge must be exactly 72, while the right edge may end anywhere up to the limit.
        QVERIFY2(g.left() == 72 && g.right() <= kTextColumnEnd, qPrintable(where));
      }
    }
    t.reading->show();
    // The labels still hold the last entry of the table, so the picture shows real text.
    const QImage shot = t.reading->grab().toImage();
    for (const tk::Label* text : t.texts()) {
      QCOMPARE(text->ForeColor(), QColor(0, 0, 0));
      // Between the lines of a label its own ground shows, in the panel colour.
      QCOMPARE(shot.pixelColor(text->geometry().topLeft()), QColor(255, 250, 177));
    }
  }

  void hintsFollowThePointerOverHandAndFingers() {
    FingerprintTab t;
    QVERIFY(t.open());
    t.run(QStringLiteral("1"));
    QCOMPARE(t.tab->男指紋說明->Caption(), QStringLiteral("說明"));
    // The point is in pixels from the hand picture's corner. It is converted to window coordinates
    // because the move goes through the window, where a finger lying on top would receive it
    // instead.
    const QPoint bareHand = t.tab->男性指紋->mapTo(t.window.get(), QPoint(20, 170));
    t.move(bareHand);
    QCOMPARE(t.tab->男指紋說明->Caption(), QStringLiteral("滑鼠移動到 手指"));
    t.move(t.tab->男指選項[3]);
    QCOMPARE(t.tab->男指紋說明->Caption(), QStringLiteral("點擊 切換指紋"));
    t.move(bareHand);
    QCOMPARE(t.tab->男指紋說明->Caption(), QStringLiteral("滑鼠移動到 手指"));
    t.move(t.tab->男指選項[1]);  // the empty thumb is a finger too
    QCOMPARE(t.tab->男指紋說明->Caption(), QStringLiteral("點擊 切換指紋"));
    // A mode switch leaves the hint as it was; each hand has its own.
    t.run(QStringLiteral("2"));
    // The pointer has left the male hand for the mode label, yet the last finger hint stands.
    QCOMPARE(t.tab->男指紋說明->Caption(), QStringLiteral("點擊 切換指紋"));
    QCOMPARE(t.tab->女指紋說明->Caption(), QStringLiteral("說明"));
    t.move(t.tab->女指選項[5]);
    QCOMPARE(t.tab->女指紋說明->Caption(), QStringLiteral("點擊 切換指紋"));
    t.move(t.tab->女性指紋->mapTo(t.window.get(), QPoint(20, 170)));
    QCOMPARE(t.tab->女指紋說明->Caption(), QStringLiteral("滑鼠移動到 手指"));
    // Moving over the female hand must not write to the male hint.
    QCOMPARE(t.tab->男指紋說明->Caption(), QStringLiteral("點擊 切換指紋"));
  }

  // Pointer paths over the pattern view, and the explanation after them.
  void patternHoversExplainThePatterns_data() {
    QTest::addColumn<QString>("path");
    // The two negative values differ: -1 is a caption emptied by a move over the surface, -2 a
    // panel no pointer has reached yet.
    QTest::addColumn<int>("shown");  // the pattern whose text 指紋解說 holds; -1 empty, -2 its design caption
    QTest::newRow("nothing yet") << "" << -2;
    for (int i = 0; i < 11; ++i) QTest::addRow("pattern %d", i) << QStringLiteral("p%1").arg(i) << i;
    QTest::newRow("to the next pattern across the surface") << "p1 surface p2" << 2;
    QTest::newRow("off a pattern onto the surface empties") << "p4 surface" << -1;
    QTest::newRow("onto a heading picture keeps it") << "p0 Image5" << 0;
    QTest::newRow("onto the other heading keeps it") << "p1 Image6" << 1;
    QTest::newRow("onto a mode label keeps it") << "p6 mode" << 6;
    // The number follows the letter p, so the test cuts off six characters: "held:p9" leaves 9.
    QTest::newRow("with the button held") << "held:p9" << 9;
    QTest::newRow("back onto a pattern after the surface") << "p10 surface p10" << 10;
  }

  void patternHoversExplainThePatterns() {
    QFETCH(QString, path);
    QFETCH(int, shown);
    FingerprintTab t;
    QVERIFY(t.open());
    QVERIFY(t.explanation->isHidden());
    tk::Label* text = t.explanation->指紋解說;
    // Another tab may have left the label hidden: the hover shows it.
    text->hide();
    // In twips, 2500 lies left of the leftmost pattern at 2760, so the pointer meets the bare
    // surface of the tab.
    const QPoint surface = t.tab->mapTo(t.window.get(), tk::pxPoint(2500, 3000));
    // SkipEmptyParts matters for the row "nothing yet": without it the empty path would give one
    // empty step, which would fall through to the lookup by name.
    for (const QString& step : path.split(u' ', Qt::SkipEmptyParts)) {
      if (step.startsWith(u'p')) {
        t.move(t.tab->指紋選項[step.mid(1).toInt()]);
      } else if (step.startsWith(QStringLiteral("held:"))) {
        // Pressed on the pattern, the pattern keeps the moves while the button is held.
        const tk::Image* pattern = t.tab->指紋選項[step.mid(6).toInt()];
        t.press(pattern);
        // The small offset makes this a real move away from the point of the press, still inside
        // the same pattern.
        QTest::mouseMove(t.handle(), t.centreOf(pattern) + QPoint(3, 5));
        t.release(t.centreOf(pattern) + QPoint(3, 5));
      } else if (step == u"surface") {
        t.move(surface);
      } else if (step == u"mode") {
        // Only a hover: the label is not clicked, so the mode stays 0 and the patterns remain on
        // view.
        t.move(t.tab->指性別[2]);
      } else {
        // What is left over is taken as an object name, such as Image5, and looked up among the
        // children of the tab.
        t.move(t.tab->findChild<QWidget*>(step));
      }
    }
    // Without a hover the panel has stayed hidden, so the row ends here; the visibility checks
    // below would fail for it.
    if (shown == -2) {
      QVERIFY(t.explanation->isHidden());
      QCOMPARE(text->Caption(), QStringLiteral("指紋解說"));
      return;
    }
    QVERIFY(t.explanation->isVisible());
    // Proves that the hover undid the hide() above, since showing the panel alone would not bring
    // back a child hidden on its own.
    QVERIFY(text->isVisible());
    QCOMPARE(text->Caption(), shown < 0 ? QString() : tk::指紋類型解說(shown));
  }

  // The longest rows (up to nine lines of 37 characters) stay inside the red frame of the explanation panel.
  void everyPatternTextStaysInsideTheExplanationFrame() {
    FingerprintTab t;
    QVERIFY(t.open());
    // The frame in twips turned into pixels, then drawn in by two pixels on each side so that text
    // touching the line fails as well.
    const QRect inside = tk::pxRect(120, 120, 11175, 3135).adjusted(2, 2, -2, -2);
    for (int i = 0; i < 11; ++i) {
      // The label's geometry belongs to the text last shown, so it is read after each move.
      t.move(t.tab->指紋選項[i]);
      const QRect shown = t.explanation->指紋解說->geometry();
      QVERIFY2(inside.contains(shown), qPrintable(QStringLiteral("pattern %1").arg(i)));
    }
  }

  void surfaceMoveEmptiesTheTextAndLeavesThePanelsAlone() {
    FingerprintTab t;
    QVERIFY(t.open());
    // The first pointer move of this test: it empties the design caption but must not bring up the
    // hidden panel.
    t.move(t.tab->mapTo(t.window.get(), tk::pxPoint(2500, 3000)));
    QCOMPARE(t.explanation->指紋解說->Caption(), QString());
    QVERIFY(t.explanation->isHidden());
    // Over the divider line the pointer is over the surface.
    t.move(t.tab->指紋選項[0]);
    // The line lies at 2280 twips, left of the patterns. Crossing it clears the text of pattern 0
    // but leaves the panel on view.
    t.move(t.tab->mapTo(t.window.get(), tk::pxPoint(2280, 2000)));
    QCOMPARE(t.explanation->指紋解說->Caption(), QString());
    QVERIFY(t.explanation->isVisible());
  }

  // The reading covers the explanation a pattern hover has shown: 指紋解說窗 lies in front of 手相解說窗.
  void aReadingIsShownInFrontOfThePatternExplanation() {
    FingerprintTab t;
    QVERIFY(t.open());
    t.move(t.tab->指紋選項[3]);
    QVERIFY(t.explanation->isVisible());
    t.run(QStringLiteral("1"));
    t.run(QStringLiteral("m1"));
    // Both panels count as visible even where one covers the other, so these two checks say
    // nothing about the order; childAt() below settles that.
    QVERIFY(t.reading->isVisible());
    QVERIFY(t.explanation->isVisible());
    const QPoint inResults = t.reading->mapTo(t.window.get(), QPoint(400, 100));
    QWidget* top = t.window->childAt(inResults);
    // childAt() returns the innermost widget, usually a label or the table inside the reading. The
    // first comparison covers a spot where the panel itself is on top, because isAncestorOf() does
    // not count a widget as its own ancestor.
    QVERIFY(top == t.reading || t.reading->isAncestorOf(top));
  }
};

// Supplies main() with a QApplication, which the widgets need. The .moc include after it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(FingerprintTabTest)
#include "fingerprint_tab_test.moc"
