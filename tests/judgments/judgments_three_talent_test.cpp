// The three-talent judgment: the key read off the name section, the verdict and element pictures, the reading and
// the verdict frame's width; a key the table lacks shows no reading, and a reading stays until the next click.
#include <QtTest>

#include "judgments/judgment_section_fixture.h"
#include "judgments/tables/three_talent_table.h"

using tk::ThreeTalentPanel;
using tk::testing::JudgmentSection;

namespace {

QStringList picturesOf(const ThreeTalentPanel* p) {
  return {p->吉凶狀況->Picture(), p->三才A[1]->Picture(), p->三才A[2]->Picture(), p->三才A[3]->Picture()};
}

const QStringList k唐楊{QStringLiteral("1"), QStringLiteral("唐"), QStringLiteral("楊"), QStringLiteral("1")};

// A character typed as the user types it: a click into the box through the window, then the key.
void retype(JudgmentSection& s, int box, const QString& character) {
  s.click(s.panel->字[box]);
  QTest::sendKeyEvent(QTest::Click, s.panel->字[box], Qt::Key_unknown, character, {});
}

// The elements as name entry leaves them, then a click on the button through the window (and through the marker
// once an earlier click has put it over the button).
void judge(JudgmentSection& s, const QString& 天, const QString& 人, const QString& 地) {
  s.panel->天三才->setCaption(天);
  s.panel->人三才->setCaption(人);
  s.panel->地三才->setCaption(地);
  s.click(s.panel->三才之判斷);
}

}  // namespace

class ThreeTalentTest : public QObject {
  Q_OBJECT

 private slots:
  void judgmentShowsTheRowOfTheKey() {
    JudgmentSection s;
    QVERIFY(s.openWithName(k唐楊));
    ThreeTalentPanel* p = s.threeTalent;
    const QString initial = tk::三才解說初始文字();
    const QString 木木木 = QStringLiteral(
        "基礎安定、希望能順利達成；家門隆昌、身心健全、長壽。\r\n若連珠局更佳。但、數凶者、有仇害之慮。");
    const QString 木火火 = QStringLiteral(
        "早年得發展、自信心過強、多在乏忍耐力中求急進、致失檢討而失敗、\r\n"
        "若處事三思而行自得成功。注意患失眠及心臟等疾病。");
    const QString 水水水 = QStringLiteral(
        "素行不檢、流離失所、有病弱、短命、孤獨、不遇之悲運、\r\n"
        "但亦有成為異常豪富、長壽、名望家之可能。若有連珠局者大吉");
    const struct {
      const char16_t *天, *人, *地;
      QStringList pictures;  // verdict, 天, 人, 地
      QString caption;
      int frameWidth;
    } steps[] = {
        // Before the fourth box is filled 地三才 is empty: no reading, not even the panel's first text.
        {u"木", u"火", u"", {"", "", "", ""}, QString(), 1455},
        {u"木", u"木", u"木", {"吉圖", "木圖", "木圖", "木圖"}, 木木木, 1335},
        {u"火",
         u"木",
         u"土",
         {"大吉圖", "火圖", "木圖", "土圖"},
         QStringLiteral("具上進心、容易成功而富貴。身心健康長壽。"),
         2580},
        {u"木", u"火", u"火", {"半吉圖", "木圖", "火圖", "火圖"}, 木火火, 2595},
        {u"金",
         u"水",
         u"火",
         {"凶圖", "金圖", "水圖", "火圖"},
         tk::三才解說文字(*tk::三才查詢(QStringLiteral("金水火"))),
         1335},
        {u"火",
         u"金",
         u"火",
         {"大凶圖", "火圖", "金圖", "火圖"},
         QStringLiteral("命運被抑、不能伸張、基礎不穩、患腦及肺疾、甚至發狂、變死之虞。"),
         2580},
        {u"水", u"水", u"水", {"凶圖", "水圖", "水圖", "水圖"}, 水水水, 1335},
        // No match after a match: the reading of the name before goes.
        {u"水", u"", u"水", {"", "", "", ""}, QString(), 1455},
        {u"大", u"吉", u"", {"", "", "", ""}, QString(), 1455},
        {u"木", u"木", u"木", {"吉圖", "木圖", "木圖", "木圖"}, 木木木, 1335},
        {u"", u"", u"", {"", "", "", ""}, QString(), 1455},
    };

    QCOMPARE(picturesOf(p), QStringList({"", "", "", ""}));
    QCOMPARE(p->三才解說->Caption(), initial);  // the panel's first text stands until the first click
    QCOMPARE(p->吉凶外框->Width(), 1455);
    for (const auto& step : steps) {
      const QString key = QString::fromUtf16(step.天) + QString::fromUtf16(step.人) + QString::fromUtf16(step.地);
      judge(s, QString::fromUtf16(step.天), QString::fromUtf16(step.人), QString::fromUtf16(step.地));
      QVERIFY2(!p->isHidden(), qPrintable(key));
      QCOMPARE(picturesOf(p), step.pictures);
      QCOMPARE(p->三才解說->Caption(), step.caption);
      QCOMPARE(p->吉凶外框->Width(), step.frameWidth);
    }
  }

  // The longest lines (31 characters) in the Kai face at 24 pixels: every reading stands between the divider and
  // the inner edge of the red frame, whose 3-pixel border is centred on its edge.
  void everyReadingFitsInsideTheFrame() {
    JudgmentSection s;
    QVERIFY(s.openWithName(k唐楊));
    ThreeTalentPanel* p = s.threeTalent;
    const auto* frame = p->findChild<tk::Shape*>(QStringLiteral("三才解說框"));
    const auto* divider = p->findChild<tk::Line*>(QStringLiteral("Line2(2)"));
    QVERIFY(frame && divider);
    const QRect inside =
        tk::pxRect(frame->Left(), frame->Top(), frame->Width(), frame->Height()).adjusted(2, 2, -2, -2);
    const int belowDivider = tk::px(divider->Y1()) + 2;

    const auto fits = [&](const QString& shown) {
      const QRect label = p->三才解說->geometry();
      QVERIFY2(
          inside.contains(label) && label.top() >= belowDivider,
          qPrintable(
              shown +
              QStringLiteral(" at %1,%2 %3x%4").arg(label.x()).arg(label.y()).arg(label.width()).arg(label.height())));
    };
    fits(QStringLiteral("the first reading"));
    for (const tk::三才列& row : tk::三才判斷表()) {
      judge(s, row.鍵.mid(0, 1).toString(), row.鍵.mid(1, 1).toString(), row.鍵.mid(2, 1).toString());
      QCOMPARE(p->三才解說->Caption(), tk::三才解說文字(row));
      fits(row.鍵.toString());
    }
  }

  // The user corrects a character and clicks the ringed button again: the reading is the corrected name's.
  void ringedButtonJudgesTheCorrectedName() {
    JudgmentSection s;
    QVERIFY(s.openJudgment(k唐楊, s.panel->三才之判斷, s.threeTalent));
    ThreeTalentPanel* p = s.threeTalent;
    QCOMPARE(picturesOf(p), QStringList({"半吉圖", "木圖", "火圖", "火圖"}));
    QVERIFY(s.panel->查詢外框->isVisible());

    retype(s, 1, QStringLiteral("千"));
    retype(s, 3, QStringLiteral("唐"));
    retype(s, 2, QStringLiteral("文"));
    QCOMPARE(s.panel->天三才->Caption() + s.panel->人三才->Caption() + s.panel->地三才->Caption(),
             QStringLiteral("火金火"));
    s.click(s.panel->三才之判斷);
    QCOMPARE(picturesOf(p), QStringList({"大凶圖", "火圖", "金圖", "火圖"}));
  }

  // Covering, hiding and a new name leave the reading as it is until the next click, which judges the name as it
  // stands: after a reset of the name there is none to judge.
  void readingStaysUntilTheNextClick() {
    JudgmentSection s;
    QVERIFY(s.openJudgment(k唐楊, s.panel->三才之判斷, s.threeTalent));
    ThreeTalentPanel* p = s.threeTalent;
    QCOMPARE(picturesOf(p), QStringList({"半吉圖", "木圖", "火圖", "火圖"}));
    const QImage reading = p->grab().toImage();

    s.click(s.panel->理數之判斷);
    QVERIFY(p->grab().toImage() == reading);
    s.enterName({QStringLiteral("1"), QStringLiteral("千"), QStringLiteral("文"), QStringLiteral("唐")});
    QCOMPARE(s.panel->天三才->Caption() + s.panel->人三才->Caption() + s.panel->地三才->Caption(),
             QStringLiteral("火金火"));
    QVERIFY(p->grab().toImage() == reading);
    s.click(s.panel->三才之判斷);
    QCOMPARE(picturesOf(p), QStringList({"大凶圖", "火圖", "金圖", "火圖"}));
    QCOMPARE(p->吉凶外框->Width(), 2580);

    s.click(s.panel->男女選項[1]);
    QVERIFY(p->isHidden());
    s.click(s.panel->三才之判斷);
    QVERIFY(!p->isHidden());
    QCOMPARE(picturesOf(p), QStringList({"", "", "", ""}));
    QCOMPARE(p->三才解說->Caption(), QString());
    QCOMPARE(p->吉凶外框->Width(), 1455);
  }
};

QTEST_MAIN(ThreeTalentTest)
#include "judgments_three_talent_test.moc"
