// The spirit-of-numbers panel: its design, the chart that its button counts from the five grids, and the
// explanations that follow the pointer over the attribute names.
#include "judgments/spirit_panel.h"

#include <QtTest>
#include <algorithm>
#include <optional>

#include "judgments/judgment_section_fixture.h"
#include "judgments/tables/attribute_explanations.h"
#include "platform/twips.h"

using tk::Label;
using tk::SpiritPanel;
using tk::testing::JudgmentSection;

namespace {

// A name whose middle boxes are filled, so that the judgment buttons are uncovered.
const QStringList kName{"1", "林", "大", "1"};

// A click on the button through the window, as the user gives it (through the marker once it rings the button).
void chart(JudgmentSection& s) { s.click(s.panel->數理靈動紐); }

// The counts as the hidden count labels hold them.
QList<int> shownCounts(const SpiritPanel* p) {
  QList<int> result;
  for (const Label* count : p->數理靈動) result << count->Caption().toInt();
  return result;
}

// Every bar stands on the base line, 240 twips high for each count; a count that is no chart's leaves the design's
// thin line.
QString barMismatches(const SpiritPanel* p, const QList<int>& counts) {
  QStringList wrong;
  for (int k = 0; k < 27; ++k) {
    const tk::Shape* bar = p->劑量[k];
    const int height = counts[k] < 0 ? 15 : counts[k] * 240;
    const int top = counts[k] < 0 ? 1680 : 1680 - height;
    if (bar->Height() != height || bar->Top() != top || bar->Left() != 960 + 360 * k || bar->Width() != 255) {
      wrong << QStringLiteral("劑量(%1) %2,%3 %4×%5")
                   .arg(k)
                   .arg(bar->Left())
                   .arg(bar->Top())
                   .arg(bar->Width())
                   .arg(bar->Height());
    }
  }
  return wrong.join(QStringLiteral("; "));
}

// The red of the frame, the divider and the bars (the bars' rounded edges are drawn smooth, so near RGB(192,0,0)).
bool isRed(const QColor& c) { return qAbs(c.red() - 192) < 8 && c.green() < 8 && c.blue() < 8; }

// The red pixels, and the pixels of neither the panel's colour nor red (the names' ink), within an area.
int redWithin(const QImage& shot, const QRect& area) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) n += isRed(shot.pixelColor(x, y));
  }
  return n;
}
int inkWithin(const QImage& shot, const QRect& area) {
  int n = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = shot.pixelColor(x, y);
      n += !isRed(c) && c != QColor(255, 250, 177);
    }
  }
  return n;
}

QString text(const QRect& r) {
  return QStringLiteral("%1,%2 %3×%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// A bar where the panel paints it, in pixels.
QRect barRect(const SpiritPanel* p, int k) {
  const tk::Shape* bar = p->劑量[k];
  return tk::pxRect(bar->Left(), bar->Top(), bar->Width(), bar->Height());
}

// The frame and the divider as a rendered panel shows them: the frame is the first red met from each side (the
// median over all lines, so that a bar, a square or the divider's end does not count), `inside` the panel's colour
// within its border, and the divider the red rows that cross the whole inside.
struct PanelDrawing {
  QRect frame, inside, divider;
  bool isValid() const { return frame.isValid() && inside.isValid() && divider.isValid(); }
  QString text() const {
    return QStringLiteral("frame %1, inside %2, divider %3").arg(::text(frame), ::text(inside), ::text(divider));
  }
};
PanelDrawing framing(const QImage& shot) {
  const auto median = [](QList<int> places) {
    if (places.isEmpty()) return -1;
    std::sort(places.begin(), places.end());
    return places[places.size() / 2];
  };
  // The first red pixel met on a walk of `length` steps from `from`, if any.
  const auto firstRed = [&shot](QPoint from, QPoint step, int length) -> std::optional<QPoint> {
    for (int i = 0; i < length; ++i) {
      if (isRed(shot.pixelColor(from + i * step))) return from + i * step;
    }
    return std::nullopt;
  };
  const int w = shot.width();
  const int h = shot.height();
  QList<int> lefts, rights, tops, bottoms;
  for (int y = 0; y < h; ++y) {
    if (const auto p = firstRed({0, y}, {1, 0}, w)) lefts << p->x();
    if (const auto p = firstRed({w - 1, y}, {-1, 0}, w)) rights << p->x();
  }
  for (int x = 0; x < w; ++x) {
    if (const auto p = firstRed({x, 0}, {0, 1}, h)) tops << p->y();
    if (const auto p = firstRed({x, h - 1}, {0, -1}, h)) bottoms << p->y();
  }
  PanelDrawing d;
  d.frame = QRect(QPoint(median(lefts), median(tops)), QPoint(median(rights), median(bottoms)));
  if (!d.frame.isValid()) return d;
  // Inwards to the first pixel that is not red: down and up a column through the middle, then along the lowest row
  // inside, where nothing but the frame is drawn.
  const int column = d.frame.center().x();
  int top = d.frame.top(), bottom = d.frame.bottom();
  while (top < bottom && isRed(shot.pixelColor(column, top))) ++top;
  while (bottom > top && isRed(shot.pixelColor(column, bottom))) --bottom;
  int left = d.frame.left(), right = d.frame.right();
  while (left < right && isRed(shot.pixelColor(left, bottom))) ++left;
  while (right > left && isRed(shot.pixelColor(right, bottom))) --right;
  d.inside = QRect(QPoint(left, top), QPoint(right, bottom));
  for (int y = d.inside.top(); y <= d.inside.bottom(); ++y) {
    bool across = true;
    for (int x = d.inside.left(); x <= d.inside.right() && across; ++x) across = isRed(shot.pixelColor(x, y));
    if (across) d.divider |= QRect(d.inside.left(), y, d.inside.width(), 1);
  }
  return d;
}

// The section open with a name, 34 in all five grids (the tallest chart there is: nine attributes count 5), the
// chart shown by a click on its button, and the panel as painted.
bool showTallestChart(JudgmentSection& s, QImage& shot) {
  if (!s.openWithName(kName)) return false;
  s.setGrids({"34", "34", "34", "34", "34"});
  s.click(s.panel->數理靈動紐);
  if (!s.spirit->isVisible()) return false;
  shot = s.spirit->grab().toImage();
  return true;
}

const QList<int> kDesignState(27, -1);
// 天格 16, 人格 23, 地格 17, 總格 32, 外格 10.
const QList<int> kExampleCounts{2, 2, 2, 1, 2, 0, 1, 1, 2, 2, 1, 0, 2, 2, 2, 0, 1, 1, 1, 1, 0, 1, 2, 2, 1, 0, 0};

// The point of a spot of the pointer, in the window's pixels (the spots of explanationFollowsThePointer_data).
QPoint spotOf(const JudgmentSection& s, const QString& spot) {
  const SpiritPanel* p = s.spirit;
  if (spot == "surface") return s.in(p, 960 + 360 * 4 + 300, 2000);  // between 屬性(5) and 屬性(6)
  if (spot == "bar") return s.in(p, 960 + 128, 1500);                // 劑量(0), two counts high
  if (spot == "frame") return s.in(p, 6000, 120);
  if (spot == "divider") return s.in(p, 6000, 2520);
  if (spot == "square") return s.in(p, 11100, 180);
  if (spot == "count") return s.in(p, 1080 + 360 * 6 + 40, 300);
  if (spot == "explanation") return s.centreOf(p->數理解說) + QPoint(5, 0);
  const Label* name = p->屬性[spot.chopped(spot.endsWith('\'') ? 1 : 0).toInt()];
  return s.centreOf(name) + (spot.endsWith('\'') ? QPoint(-3, 5) : QPoint());
}

}  // namespace

class SpiritPanelTest : public QObject {
  Q_OBJECT

 private slots:
  // Before any chart: the counts hidden at "0", the names of the attributes in their face, the explanation empty.
  void panelStartsWithoutAChart() {
    JudgmentSection s;
    QVERIFY(s.openWithName(kName));
    SpiritPanel* p = s.spirit;
    QVERIFY(p->isHidden());
    QCOMPARE(p->findChild<tk::Shape*>("Shape6"), p->Shape6);
    QCOMPARE(p->findChild<tk::Line*>("Line2(3)"), p->Line2);
    for (int k = 0; k < 27; ++k) {
      QCOMPARE(p->findChild<tk::Shape*>(QStringLiteral("劑量(%1)").arg(k)), p->劑量[k]);
      const Label* count = p->findChild<Label*>(QStringLiteral("數理靈動(%1)").arg(k));
      QCOMPARE(count, p->數理靈動[k]);
      QVERIFY(count->isHidden());
      QCOMPARE(count->Caption(), QStringLiteral("0"));
    }
    const QString names = QStringLiteral(
        "首領財運溫和女德蔭家能藝愛嬌風流好色喪偶寡婦美貌雙妻晚婚病弱破壞孤獨敗家柔弱傷身養子短命劍難流血遭難發狂自殺");
    for (int i = 1; i <= 27; ++i) {
      const Label* name = p->findChild<Label*>(QStringLiteral("屬性(%1)").arg(i));
      QCOMPARE(name, p->屬性[i]);
      QCOMPARE(name->Caption(), names.mid(2 * (i - 1), 1) + "\r\n" + names.mid(2 * (i - 1) + 1, 1));
      QCOMPARE(name->font().family(), QStringLiteral("AR PL UMing TW"));
      QCOMPARE(name->font().pixelSize(), 16);  // 12 pt
      QVERIFY(!name->isHidden());
    }
    QCOMPARE(p->findChild<Label*>("數理解說"), p->數理解說);
    QCOMPARE(p->數理解說->Caption(), QString());
    QCOMPARE(p->數理解說->Tag(), QStringLiteral("0"));
    QCOMPARE(p->數理解說->font().family(), QStringLiteral("AR PL UMing TW"));
    QCOMPARE(p->數理解說->font().pixelSize(), 16);
    QVERIFY(p->數理解說->font().bold());
  }

  // The red frame as drawn: three pixels wide within the dark outlines, a divider of three pixels across it, and
  // the four small squares at the corners of its top.
  void frameDividerAndSquaresAsDrawn() {
    JudgmentSection s;
    QImage shot;
    QVERIFY(showTallestChart(s, shot));
    QCOMPARE(s.spirit->geometry(), QRect(16, 376, 761, 225));  // the result rectangle
    const PanelDrawing drawn = framing(shot);
    QVERIFY2(drawn.isValid(), qPrintable(drawn.text()));
    QVERIFY(drawn.frame.left() >= 3 && drawn.frame.right() <= shot.width() - 4);
    QCOMPARE(drawn.inside.left() - drawn.frame.left(), 3);
    QCOMPARE(drawn.frame.bottom() - drawn.inside.bottom(), 3);
    QCOMPARE(drawn.divider.height(), 3);
    QVERIFY(drawn.divider.top() > drawn.inside.top() && drawn.divider.bottom() < drawn.inside.bottom());
    for (int i = 0; i < 4; ++i) {
      const tk::Shape* square = s.spirit->findChild<tk::Shape*>(QStringLiteral("Shape5(%1)").arg(10 + i));
      QVERIFY(square);
      const QRect at = tk::pxRect(square->Left(), square->Top(), square->Width(), square->Height());
      QVERIFY2(drawn.frame.contains(at) && at.top() < drawn.inside.top() + at.height() &&
                   qMin(at.left() - drawn.frame.left(), drawn.frame.right() - at.right()) < 2 * at.width(),
               qPrintable(square->objectName() + " at " + text(at)));
      QVERIFY2(redWithin(shot, at & drawn.inside) > 0, qPrintable(square->objectName()));
    }
  }

  // The bars stand left to right on one base line inside the frame, above the divider, the tallest there is
  // included, each drawn as tall as its count; each name stands under its own bar, above the divider.
  void barsAndNamesStandInTheirColumns() {
    JudgmentSection s;
    QImage shot;
    QVERIFY(showTallestChart(s, shot));
    const SpiritPanel* p = s.spirit;
    const PanelDrawing drawn = framing(shot);
    QVERIFY2(drawn.isValid(), qPrintable(drawn.text()));
    const QList<int> counts = shownCounts(p);
    QCOMPARE(counts[9], 5);  // 喪偶
    const int base = barRect(p, 0).bottom();
    for (int k = 0; k < 27; ++k) {
      const QRect bar = barRect(p, k);
      const QString which = p->劑量[k]->objectName() + " at " + text(bar);
      QVERIFY2(bar.bottom() == base && bar.top() > drawn.inside.top() && bar.left() > drawn.inside.left() &&
                   bar.right() < drawn.inside.right() && bar.bottom() < drawn.divider.top(),
               qPrintable(which));
      if (k > 0) QVERIFY2(barRect(p, k - 1).right() < bar.left(), qPrintable(which));
      const int middle = bar.center().x();
      QVERIFY2(!isRed(shot.pixelColor(middle, bar.top() - 2)), qPrintable(which));
      for (int y = bar.top() + 2; counts[k] > 0 && y <= bar.bottom() - 2; ++y) {
        QVERIFY2(isRed(shot.pixelColor(middle, y)), qPrintable(which));
      }
    }
    for (int i = 1; i <= 27; ++i) {
      const QRect at = p->屬性[i]->geometry();
      const QString which = p->屬性[i]->objectName() + " at " + text(at);
      QVERIFY2(at.top() > base && at.bottom() < drawn.divider.top(), qPrintable(which));
      const auto overlaps = [&](int k) {
        const QRect bar = barRect(p, k);
        return at.left() <= bar.right() && bar.left() <= at.right();
      };
      QVERIFY2(overlaps(i - 1) && (i == 1 || !overlaps(i - 2)) && (i == 27 || !overlaps(i)), qPrintable(which));
      if (i > 1) QVERIFY2(p->屬性[i - 1]->geometry().right() < at.left(), qPrintable(which));
      QVERIFY2(inkWithin(shot, at) > 20, qPrintable(which));
    }
  }

  void chartCountsTheFiveGrids_data() {
    QTest::addColumn<QStringList>("grids");  // 天格, 人格, 地格, 總格, 外格 as their captions hold them
    QTest::addColumn<QList<int>>("counts");
    QTest::newRow("16 23 17 32 10") << QStringList{"16", "23", "17", "32", "10"} << kExampleCounts;
    QList<int> all34(27, 0);
    for (int k : {9, 13, 14, 16, 21, 23, 24, 25, 26}) all34[k] = 5;
    QTest::newRow("all five 34") << QStringList{"34", "34", "34", "34", "34"} << all34;
    QTest::newRow("all empty") << QStringList{"", "", "", "", ""} << QList<int>(27, 0);
    QTest::newRow("1 and 63 and above") << QStringList{"1", "63", "1", "64", "100"} << QList<int>(27, 0);
    QList<int> one3(27, 0);
    for (int k : {0, 4, 22}) one3[k] = 1;
    QTest::newRow("one grid counts") << QStringList{"3", "", "", "", ""} << one3;
  }

  void chartCountsTheFiveGrids() {
    QFETCH(QStringList, grids);
    QFETCH(QList<int>, counts);
    JudgmentSection s;
    QVERIFY(s.openWithName(kName));
    s.setGrids(grids);
    chart(s);
    QCOMPARE(shownCounts(s.spirit), counts);
    QCOMPARE(QList<int>(s.spirit->靈動計數.begin(), s.spirit->靈動計數.end()), counts);
    const QString wrong = barMismatches(s.spirit, counts);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QVERIFY(s.spirit->isVisible());
    // A second click on the same grids counts afresh: the same chart, never a sum.
    chart(s);
    QCOMPARE(shownCounts(s.spirit), counts);
  }

  // A name typed in: the button's click through the window counts the grids name entry formed, before the panel
  // shows, and the bars stand on the base line.
  void clickChartsTheNameBeforeThePanelShows() {
    JudgmentSection s;
    QVERIFY(s.open());
    s.enterName({"姜", "宋", "錢", "1"});
    const QStringList grids{s.panel->天格->Caption(), s.panel->人格->Caption(), s.panel->地格->Caption(),
                            s.panel->總格->Caption(), s.panel->外格->Caption()};
    QCOMPARE(grids, (QStringList{"16", "23", "17", "32", "10"}));

    QList<int> heightsWhenShown;
    struct ShowWatch : QObject {
      SpiritPanel* panel;
      QList<int>* heights;
      ShowWatch(SpiritPanel* p, QList<int>* h) : panel(p), heights(h) {}
      bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show) {
          for (const tk::Shape* bar : panel->劑量) *heights << bar->Height() / 240;
        }
        return false;
      }
    } watch(s.spirit, &heightsWhenShown);
    s.spirit->installEventFilter(&watch);

    s.click(s.panel->數理靈動紐);
    QVERIFY(s.spirit->isVisible());
    QCOMPARE(s.panel->查詢外框->Top(), 3480);
    QCOMPARE(heightsWhenShown, kExampleCounts);
    QCOMPARE(shownCounts(s.spirit), kExampleCounts);

    // The bars as painted (their rounded edges are drawn smooth, so red is near RGB(192,0,0)).
    const QImage shot = s.spirit->grab().toImage();
    auto isRed = [&](int k, int y) {
      const QColor c = shot.pixelColor(tk::px(960 + 360 * k) + 8, y);
      return qAbs(c.red() - 192) < 8 && c.green() < 8 && c.blue() < 8;
    };
    const int base = tk::px(1680);
    QVERIFY(isRed(0, base - 1) && isRed(0, base - 31) && !isRed(0, base - 33) && !isRed(0, base));  // 首領, 2
    QVERIFY(isRed(3, base - 1) && isRed(3, base - 15) && !isRed(3, base - 17));                     // 女德, 1
    QVERIFY(!isRed(5, base - 1));                                                                   // 能藝, 0
    // The 暗框 outlines, as on the other judgment panels.
    for (int ring = 0; ring < 3; ++ring) QCOMPARE(shot.pixelColor(ring, 100), QColor(38, 38, 38));
    QCOMPARE(shot.pixelColor(3, 100), QColor(255, 250, 177));
  }

  void withoutTheMiddleCharactersThereIsNoChart_data() {
    QTest::addColumn<bool>("chartedBefore");
    QTest::addColumn<int>("emptied");  // the name box emptied before the click
    QTest::newRow("second box, after a chart") << true << 2;
    QTest::newRow("first box, after a chart") << true << 1;
    QTest::newRow("no chart yet") << false << 2;
  }

  // Without the two middle characters there is no name to chart: the chart stands as before the first one, not as
  // the chart of a name judged before.
  void withoutTheMiddleCharactersThereIsNoChart() {
    QFETCH(bool, chartedBefore);
    QFETCH(int, emptied);
    JudgmentSection s;
    QVERIFY(s.openWithName(kName));
    if (chartedBefore) {
      s.setGrids({"16", "23", "17", "32", "10"});
      chart(s);
      s.click(s.panel->三才之判斷);  // the panel goes behind another
    }
    s.panel->字[emptied]->setText(QString());
    s.setGrids({"34", "34", "34", "34", "34"});
    s.click(s.panel->數理靈動紐);

    QVERIFY(s.spirit->isVisible());
    QCOMPARE(s.window->children().last(), s.spirit);  // in front, the later panels included
    const QString wrong = barMismatches(s.spirit, kDesignState);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
    QCOMPARE(shownCounts(s.spirit), QList<int>(27, 0));
  }

  // Spots of the pointer: "i" the centre of 屬性(i), "i'" another point of it; "surface" the bare panel between two
  // names, "bar", "frame", "divider", "square" and "count" (where the hidden count labels lie) the drawn and
  // hidden things that take no pointer events; "explanation" 數理解說 itself. "press" and "release" hold and let go
  // of the left button where the pointer is.
  void explanationFollowsThePointer_data() {
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<int>("row");  // the row shown, 0 for none
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("writes");  // moves that changed the explanation's text or place
    QTest::newRow("one label") << QStringList{"3"} << 3 << 2760 << 1;
    QTest::newRow("on within one label") << QStringList{"3", "3'", "3", "3'"} << 3 << 2760 << 1;
    QTest::newRow("to the surface") << QStringList{"3", "surface"} << 0 << 2760 << 2;
    QTest::newRow("back to the same label") << QStringList{"3", "surface", "3"} << 3 << 2760 << 3;
    QTest::newRow("two lines") << QStringList{"11"} << 11 << 2640 << 1;
    QTest::newRow("two lines, then one") << QStringList{"12", "13"} << 13 << 2760 << 2;
    QTest::newRow("one line, then two") << QStringList{"13", "12"} << 12 << 2640 << 2;
    QTest::newRow("two lines emptied keep their top") << QStringList{"12", "surface"} << 0 << 2640 << 2;
    QTest::newRow("label to label") << QStringList{"1", "27", "2"} << 2 << 2760 << 3;
    QTest::newRow("over the explanation") << QStringList{"20", "explanation"} << 20 << 2760 << 1;
    QTest::newRow("over a bar") << QStringList{"5", "bar"} << 0 << 2760 << 2;
    QTest::newRow("over the frame") << QStringList{"5", "frame"} << 0 << 2760 << 2;
    QTest::newRow("over the divider") << QStringList{"5", "divider"} << 0 << 2760 << 2;
    QTest::newRow("over a square") << QStringList{"5", "square"} << 0 << 2760 << 2;
    QTest::newRow("over a hidden count") << QStringList{"5", "count"} << 0 << 2760 << 2;
    QTest::newRow("surface with nothing shown") << QStringList{"surface", "bar"} << 0 << 2760 << 0;
    QTest::newRow("held from a label to the surface")
        << QStringList{"7", "press", "surface", "frame", "release"} << 7 << 2760 << 1;
    QTest::newRow("held from a label over another") << QStringList{"7", "press", "8", "release"} << 7 << 2760 << 1;
    QTest::newRow("held from the surface over a label")
        << QStringList{"surface", "press", "8", "9", "release"} << 0 << 2760 << 0;
  }

  void explanationFollowsThePointer() {
    QFETCH(QStringList, moves);
    QFETCH(int, row);
    QFETCH(int, top);
    QFETCH(int, writes);
    JudgmentSection s;
    QVERIFY(s.openWithName(kName));
    s.setGrids({"16", "23", "17", "32", "10"});
    s.click(s.panel->數理靈動紐);
    QVERIFY(s.spirit->isVisible());
    const SpiritPanel* p = s.spirit;

    // Every write passes through the empty caption, so it resizes or moves the label at least once.
    struct LookWatch : QObject {
      int changes = 0;
      bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::Move) ++changes;
        return false;
      }
    } watch;
    p->數理解說->installEventFilter(&watch);

    int changedMoves = 0;
    QPoint at;
    for (const QString& spot : moves) {
      if (spot == "press") {
        s.press(at);
        continue;
      }
      if (spot == "release") {
        s.release(at);
        continue;
      }
      at = spotOf(s, spot);
      const int before = watch.changes;
      s.move(at);
      if (watch.changes != before) ++changedMoves;
    }

    const QString expected = row == 0 ? QString() : tk::屬性解說文字(tk::屬性解說表()[row - 1]);
    QCOMPARE(p->數理解說->Caption(), expected);
    QCOMPARE(p->數理解說->Tag(), QString::number(row));
    QCOMPARE(p->數理解說->Top(), top);
    QCOMPARE(changedMoves, writes);
  }

  // Every explanation, before any chart, stands inside the frame, below the divider.
  void everyExplanationFitsTheFrame() {
    JudgmentSection s;
    QVERIFY(s.openWithName(kName));
    s.panel->字[2]->setText(QString());
    s.click(s.panel->數理靈動紐);
    QVERIFY(s.spirit->isVisible());
    const Label* explanation = s.spirit->數理解說;
    for (int i = 1; i <= 27; ++i) {
      s.move(s.spirit->屬性[i]);
      QCOMPARE(explanation->Tag(), QString::number(i));
      QCOMPARE(explanation->Caption(), tk::屬性解說文字(tk::屬性解說表()[i - 1]));
      const QRect inside = QRect(tk::pxPoint(120, 2520), tk::pxPoint(11295, 3255)).adjusted(2, 2, -2, -2);
      QVERIFY2(inside.contains(explanation->geometry()), qPrintable(QStringLiteral("row %1 at %2,%3 %4×%5")
                                                                        .arg(i)
                                                                        .arg(explanation->x())
                                                                        .arg(explanation->y())
                                                                        .arg(explanation->width())
                                                                        .arg(explanation->height())));
    }
  }

  void explanationOutlivesHidingReopeningAndANewChart() {
    JudgmentSection s;
    QVERIFY(s.openWithName(kName));
    s.click(s.panel->數理靈動紐);
    s.move(s.spirit->屬性[12]);
    s.panel->收起判斷窗();
    QVERIFY(s.spirit->isHidden());
    s.setGrids({"34", "34", "34", "34", "34"});
    s.click(s.panel->數理靈動紐);
    QVERIFY(s.spirit->isVisible());
    QCOMPARE(shownCounts(s.spirit)[9], 5);
    QCOMPARE(s.spirit->數理解說->Tag(), QStringLiteral("12"));
    QCOMPARE(s.spirit->數理解說->Caption(), tk::屬性解說文字(tk::屬性解說表()[11]));
    QCOMPARE(s.spirit->數理解說->Top(), 2640);
  }
};

QTEST_MAIN(SpiritPanelTest)
#include "spirit_panel_test.moc"
