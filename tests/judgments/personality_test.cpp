// The personality panel: which of its 36 text pictures a judgment shows for 人格, 天格's element and the sex, where
// they stand, and that every judgment starts from a cleared panel.
#include <QtTest>

#include "judgments/judgment_section_fixture.h"

using tk::Image;
using tk::PersonalityPanel;
using tk::testing::JudgmentSection;
using tk::testing::Sex;

namespace {

// The text pictures on view, by name, array by array.
template <size_t N>
void addVisible(QStringList& shown, const std::array<Image*, N>& texts) {
  for (size_t i = 1; i < N; ++i) {
    if (!texts[i]->isHidden()) shown << texts[i]->objectName();
  }
}

QStringList visibleTexts(const PersonalityPanel* p) {
  QStringList shown;
  addVisible(shown, p->性格圖);
  addVisible(shown, p->男性格圖);
  addVisible(shown, p->女性格圖);
  return shown;
}

}  // namespace

class PersonalityTest : public QObject {
  Q_OBJECT

  std::unique_ptr<JudgmentSection> section_;

 private slots:
  // One window for all the rows, each judged right after the one before: the clearing must leave nothing of it.
  void initTestCase() {
    section_ = std::make_unique<JudgmentSection>();
    // The first judgment through the window, as the user clicks; the marker then rings the button, and the rows'
    // clicks reach the button through it.
    QVERIFY(section_->openJudgment({"黃", "柏", "宇", "書"}, section_->panel->性格之判斷, section_->personality));
    QCOMPARE(visibleTexts(section_->personality), (QStringList{"性格圖(5)", "男性格圖(6)"}));
  }
  void cleanupTestCase() { section_.reset(); }

  void judgment_data() {
    QTest::addColumn<QString>("personal");  // the caption of 人格
    QTest::addColumn<QString>("element");   // the caption of 天三才
    QTest::addColumn<Sex>("sex");
    QTest::addColumn<QStringList>("shown");

    const auto row = [](const char* personal, const char* element, Sex sex, QStringList shown) {
      const char* who = sex == Sex::Man ? "man" : sex == Sex::Woman ? "woman" : "no sex";
      QTest::addRow("%s %s %s", who, personal, element)
          << QString::fromUtf8(personal) << QString::fromUtf8(element) << sex << shown;
    };
    const Sex man = Sex::Man;
    const Sex woman = Sex::Woman;
    // The digit texts: 0 shows the tenth; 2 the one that starts higher.
    row("10", "木", Sex::None, {"性格圖(10)"});
    row("20", "木", Sex::None, {"性格圖(10)"});
    row("12", "水", Sex::None, {"性格圖(2)"});
    // No digit to read: no digit text, and the sex tables read 0.
    row("", "木", man, {});
    row("", "水", woman, {});

    // Men, whatever the element; nothing for 0, 37, 38, 43 and from 47 up.
    row("0", "木", man, {"性格圖(10)"});
    row("7", "水", man, {"性格圖(7)", "男性格圖(9)"});
    row("7", "木", man, {"性格圖(7)", "男性格圖(9)"});
    row("33", "木", man, {"性格圖(3)", "男性格圖(4)"});
    row("36", "木", man, {"性格圖(6)", "男性格圖(8)"});
    row("37", "木", man, {"性格圖(7)"});
    row("38", "木", man, {"性格圖(8)"});
    row("43", "木", man, {"性格圖(3)"});
    row("46", "木", man, {"性格圖(6)", "男性格圖(8)"});
    row("47", "木", man, {"性格圖(7)"});
    row("81", "木", man, {"性格圖(1)"});

    // Women: the first row of the table that holds, then 水 replaces 29, 27 and 28.
    for (const char* element : {"木", "水"}) {
      row("0", element, woman, {"性格圖(10)"});
      row("24", element, woman, {"性格圖(4)", "女性格圖(1)"});
      row("25", element, woman, {"性格圖(5)"});
      row("30", element, woman, {"性格圖(10)"});
      row("33", element, woman, {"性格圖(3)"});
      row("34", element, woman, {"性格圖(4)"});
      row("39", element, woman, {"性格圖(9)", "女性格圖(9)"});
      row("40", element, woman, {"性格圖(10)"});
      row("22", element, woman, {"性格圖(2)", "女性格圖(2)"});
      row("20", element, woman, {"性格圖(10)", "女性格圖(6)"});
      row("21", element, woman, {"性格圖(1)", "女性格圖(8)"});
    }
    row("29", "木", woman, {"性格圖(9)", "女性格圖(4)"});
    row("29", "水", woman, {"性格圖(9)", "女性格圖(5)"});
    row("27", "木", woman, {"性格圖(7)", "女性格圖(10)"});
    row("27", "水", woman, {"性格圖(7)", "女性格圖(12)"});
    // After 女性格圖(12), a man's judgment shows his texts alone.
    row("28", "水", man, {"性格圖(8)", "男性格圖(11)"});
    row("28", "木", woman, {"性格圖(8)", "女性格圖(11)"});
    row("28", "水", woman, {"性格圖(8)", "女性格圖(13)"});
    row("7", "水", woman, {"性格圖(7)", "女性格圖(3)"});
    row("7", "木", woman, {"性格圖(7)"});
    row("18", "木", woman, {"性格圖(8)"});
    // Only "水" itself counts as 水.
    row("7", "水 ", woman, {"性格圖(7)"});
  }

  void judgment() {
    QFETCH(QString, personal);
    QFETCH(QString, element);
    QFETCH(Sex, sex);
    QFETCH(QStringList, shown);
    tk::NamePanel* names = section_->panel;
    PersonalityPanel* panel = section_->personality;
    names->人格->setCaption(personal);
    names->天三才->setCaption(element);
    section_->choose(sex);
    // 收起判斷窗 ran with the sex; the judgment shows the panel again.
    section_->click(names->性格之判斷);
    QVERIFY(panel->isVisible());
    QCOMPARE(visibleTexts(panel), shown);
    // A second click without a change, through the marker that now rings the button, gives the same view.
    QVERIFY(names->查詢外框->isVisible());
    section_->click(names->性格之判斷);
    QCOMPARE(visibleTexts(panel), shown);
  }

  // The pictures stand where the design puts them, at their pictures' sizes; the unused elements 0 never show.
  void placesOfTheTexts() {
    const PersonalityPanel* p = section_->personality;
    for (size_t i = 1; i < p->性格圖.size(); ++i) {
      QCOMPARE(p->性格圖[i]->Left(), 360);
      QCOMPARE(p->性格圖[i]->Top(), i == 2 ? 360 : 600);
    }
    for (size_t i = 1; i < p->女性格圖.size(); ++i) {
      QCOMPARE(p->男性格圖[i]->Left(), 360);
      QCOMPARE(p->男性格圖[i]->Top(), 1920);
      QCOMPARE(p->女性格圖[i]->Left(), i == 4 ? 240 : 360);
      QCOMPARE(p->女性格圖[i]->Top(), 1920);
    }
    QCOMPARE(QSize(p->女性格圖[4]->Width(), p->女性格圖[4]->Height()), QSize(10995, 330));
    QCOMPARE(QSize(p->性格圖[2]->Width(), p->性格圖[2]->Height()), QSize(10410, 1080));
    for (const Image* unused : {p->性格圖[0], p->男性格圖[0], p->女性格圖[0]}) {
      QVERIFY(unused->isHidden());
      QVERIFY(unused->Picture().isEmpty());
    }
    // Every text keeps clear of the red frame (inner edge 1.5 pixels inside 120, 120, 11175 × 3135) and of the
    // divider at 1680.
    const auto clear = [](const Image* text, int top, int bottom) {
      return text->Left() > 120 + 22 && text->Left() + text->Width() < 11295 - 22 && text->Top() > top + 22 &&
             text->Top() + text->Height() < bottom - 22;
    };
    for (size_t i = 1; i < p->性格圖.size(); ++i)
      QVERIFY2(clear(p->性格圖[i], 120, 1680), qPrintable(p->性格圖[i]->objectName()));
    for (size_t i = 1; i < p->男性格圖.size(); ++i) {
      QVERIFY2(clear(p->男性格圖[i], 1680, 3255), qPrintable(p->男性格圖[i]->objectName()));
      QVERIFY2(clear(p->女性格圖[i], 1680, 3255), qPrintable(p->女性格圖[i]->objectName()));
    }
  }
};

QTEST_MAIN(PersonalityTest)
#include "personality_test.moc"
