// Name entry: the lookup of each box, its labels, the five grids with their yin/yang and elements, the key filter,
// the focus move and the messages.
#include <QClipboard>
#include <QtTest>

#include "name_section_fixture.h"
#include "platform/codepage950.h"

using tk::NamePanel;
using tk::TextBox;
using tk::testing::NameSection;

namespace {

// A box's labels as one text: strokes, element, yin/yang.
QString boxLabels(const NamePanel* p, int i) {
  return p->筆劃[i]->Caption() + p->五行[i]->Caption() + p->陰陽[i]->Caption();
}

// The five grids, each as number, yin/yang and element in one text, in the order 天 人 地 總 外.
QStringList grids(const NamePanel* p) {
  return {p->天格->Caption() + p->天陰陽->Caption() + p->天三才->Caption(),
          p->人格->Caption() + p->人陰陽->Caption() + p->人三才->Caption(),
          p->地格->Caption() + p->地陰陽->Caption() + p->地三才->Caption(),
          p->總格->Caption() + p->總陰陽->Caption() + p->總三才->Caption(),
          p->外格->Caption() + p->外陰陽->Caption() + p->外三才->Caption()};
}

// A name of four boxes whose grids all hold numbers, entered first so that stale labels would show.
const QStringList kEarlierName{QStringLiteral("陳"), QStringLiteral("李"), QStringLiteral("明"), QStringLiteral("嘉")};

const QString kNotFound = QStringLiteral(
    "非常抱歉 程式中尚無此字，您可自行的新增此文字，注意! 新增的筆劃錯誤將會失去準確性\r\n"
    "我們建議您到留言版中告知我們，以便增加謝謝!");
const QString kSimplified = QStringLiteral("非常抱歉 本軟體不支援簡體字 ! 請輸入繁體字");
const QString kOutsideCharacterSet =
    QStringLiteral("非常抱歉 本軟體的字集沒有收錄此字，記錄檔案也無法存放此字\r\n因此無法查詢，也無法自行新增");

}  // namespace

class NamesEntryTest : public QObject {
  Q_OBJECT

 private slots:
  // Strokes: 林 8 火, 文 4 土, 黃 12 水, 柏 9 水, 宇 6 土, 書 10 金 (the built-in table).
  void layouts_data() {
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("one-character surname and given name")
        << QStringList{"1", "林", "文", "1"} << QStringList{"1陽", "8火陰", "4土陰", "1陽"}
        << QStringList{"9陽水", "12陰木", "5陽土", "12陰木", "2陰木"};
    QTest::newRow("two-character surname and given name")
        << QStringList{"黃", "柏", "宇", "書"} << QStringList{"12水陰", "9水陽", "6土陰", "10金陰"}
        << QStringList{"21陽木", "15陽土", "16陰土", "37陽金", "22陰木"};
    QTest::newRow("one-character surname, two-character given name")
        << QStringList{"1", "黃", "宇", "書"} << QStringList{"1陽", "12水陰", "6土陰", "10金陰"}
        << QStringList{"13陽火", "18陰金", "16陰土", "28陰金", "11陽木"};
    QTest::newRow("two-character surname, one-character given name")
        << QStringList{"黃", "柏", "宇", "1"} << QStringList{"12水陰", "9水陽", "6土陰", "1陽"}
        << QStringList{"21陽木", "15陽土", "7陽金", "27陽金", "13陽火"};
    QTest::newRow("placeholder alone") << QStringList{"1", "", "", ""} << QStringList{"1陽", "", "", ""}
                                       << QStringList{"", "", "", "0", "1陽木"};
    QTest::newRow("all boxes empty") << QStringList{"", "", "", ""} << QStringList{"", "", "", ""}
                                     << QStringList{"", "", "", "0", "0"};
    QTest::newRow("given name's first box emptied")
        << QStringList{"1", "林", "", "1"} << QStringList{"1陽", "8火陰", "", "1陽"}
        << QStringList{"9陽水", "", "", "8陰金", "2陰木"};
  }

  // Every grid is rewritten by each change, whatever the earlier name left in it.
  void layouts() {
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, expected);
    NameSection s;
    QVERIFY(s.open());
    s.enterName(kEarlierName);
    QVERIFY(!grids(s.panel).contains(QString()));
    for (int i = 0; i < 4; ++i) s.panel->字[i]->setText(boxes[i]);
    for (int i = 0; i < 4; ++i) QCOMPARE(boxLabels(s.panel, i), labels[i]);
    QCOMPARE(grids(s.panel), expected);
    QVERIFY(s.system.messageBox.messages.isEmpty());
  }

  void keyFilter_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("after");
    QTest::newRow("Chinese character") << ""
                                       << "張"
                                       << "張";
    QTest::newRow("digit") << ""
                           << "5"
                           << "";
    QTest::newRow("letter") << ""
                            << "a"
                            << "";
    QTest::newRow("blank") << ""
                           << " "
                           << "";
    QTest::newRow("comma") << ""
                           << ","
                           << "";
    QTest::newRow("double quote") << ""
                                  << "\""
                                  << "";
    QTest::newRow("1 sets the placeholder") << "張"
                                            << "1"
                                            << "1";
    QTest::newRow("Ctrl+A sets the placeholder") << "張"
                                                 << "\x01"
                                                 << "1";
    QTest::newRow("Backspace deletes") << "張"
                                       << "\b"
                                       << "";
    QTest::newRow("Enter passes") << "張"
                                  << "\r"
                                  << "張";
    QTest::newRow("Tab passes") << "張"
                                << "\t"
                                << "張";
    QTest::newRow("Escape passes") << "張"
                                   << "\x1b"
                                   << "張";
    QTest::newRow("outside code page 950") << "" << QString::fromUcs4(U"\U00020000", 1) << "?";
    // An input method's full-width forms and symbols are no characters of a name, as their half-width forms are
    // not; nor is a letter outside code page 950.
    for (const char* form : {"，", "。", "、", "「", "１", "Ａ", "\u3000", "ㄅ", "é"}) {
      QTest::addRow("full-width or symbol %s", form) << "張" << QString::fromUtf8(form) << "張";
    }
  }

  void keyFilter() {
    QFETCH(QString, before);
    QFETCH(QString, key);
    QFETCH(QString, after);
    NameSection s;
    QVERIFY(s.open());
    s.enterName({"1", before});
    NameSection::type(s.panel->字[1], key);
    QCOMPARE(s.panel->字[1]->Text(), after);
  }

  // Pasted and input-method text goes through the same filter, character by character.
  void pasteAndInputMethodFollowTheFilter() {
    NameSection s;
    QVERIFY(s.open());
    s.enterName({"1"});
    TextBox* box = s.panel->字[1];

    QGuiApplication::clipboard()->setText(QStringLiteral("a5, １，「林」"));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(box->Text(), QStringLiteral("林"));
    QCOMPARE(s.panel->筆劃[1]->Caption(), QStringLiteral("8"));

    TextBox* next = s.panel->字[2];
    next->setFocus();
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("x。　张"));
    QApplication::sendEvent(next, &commit);
    QCOMPARE(next->Text(), QStringLiteral("?"));
    QCOMPARE(s.system.messageBox.messages.size(), 1);
    QCOMPARE(s.system.messageBox.messages[0].text, kSimplified);
  }

  void typingTheSamePlaceholderChangesNothing() {
    NameSection s;
    QVERIFY(s.open());
    s.enterName({"1"});
    QSignalSpy changes(s.panel->字[0], &TextBox::Change);
    NameSection::type(s.panel->字[0], QStringLiteral("1"));
    QCOMPARE(s.panel->字[0]->Text(), QStringLiteral("1"));
    QCOMPARE(changes.count(), 0);
  }

  // A found character moves the focus on and selects the next box's text; the last box keeps the focus.
  void focusMovesToTheNextBox() {
    NameSection s;
    QVERIFY(s.open());
    s.enterName({"1", "", "文"});
    NameSection::type(s.panel->字[1], QStringLiteral("林"));
    QCOMPARE(QApplication::focusWidget(), s.panel->字[2]);
    QCOMPARE(s.panel->字[2]->selectedText(), QStringLiteral("文"));
    NameSection::type(s.panel->字[3], QStringLiteral("1"));
    QCOMPARE(QApplication::focusWidget(), s.panel->字[3]);
  }

  void missingCharacter_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("not in the table") << "隹" << kNotFound;
    // Outside code page 950: simplified characters, and traditional ones of Taiwanese names that it lacks.
    QTest::newRow("张") << "张" << kSimplified;
    QTest::newRow("郑") << "郑" << kSimplified;
    for (const char* traditional : {"喆", "堃", "媖", "彣"}) {
      QTest::newRow(traditional) << QString::fromUtf8(traditional) << kOutsideCharacterSet;
    }
    QTest::newRow("outside the Basic Multilingual Plane")
        << QString::fromUcs4(U"\U00020000", 1) << kOutsideCharacterSet;
  }

  // The message, then the handling ends: the box's labels are empty, the grids are those of an empty box (none keeps
  // a number of the character before), and the cover and the focus stay.
  void missingCharacter() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    NameSection s;
    QVERIFY(s.open());
    s.enterName({"1", "林", "文", "1"});
    const QStringList before = grids(s.panel);
    NameSection::type(s.panel->字[2], typed);
    QCOMPARE(s.system.messageBox.messages.size(), 1);
    QCOMPARE(s.system.messageBox.messages[0].title, QStringLiteral("查無此字"));
    QCOMPARE(s.system.messageBox.messages[0].text, message);
    QVERIFY(tk::cp950::encode(message).has_value());
    QCOMPARE(boxLabels(s.panel, 2), QString());
    QCOMPARE(QApplication::focusWidget(), s.panel->字[2]);
    const QStringList afterFailure = grids(s.panel);
    QVERIFY(afterFailure != before);
    QTest::keyClick(s.panel->字[2], Qt::Key_Backspace);
    QCOMPARE(s.panel->字[2]->Text(), QString());
    QCOMPARE(grids(s.panel), afterFailure);
  }

  void missingCharacterStillUncoversTheJudgments() {
    NameSection s;
    QVERIFY(s.open());
    s.enterName({"1"});
    s.panel->字[1]->setText(QStringLiteral("隹"));
    QVERIFY(s.panel->遮掩二->isVisible());
    s.panel->字[2]->setText(QStringLiteral("文"));
    QVERIFY(!s.panel->遮掩二->isVisible());
    QCOMPARE(s.system.messageBox.messages.size(), 1);
  }

  // A row whose stroke text is no number shows its texts and ends before the sums; later it counts 0.
  void strokeTextThatIsNoNumber() {
    NameSection s;
    QVERIFY(s.open());
    QVERIFY(s.window->字庫.append(QStringLiteral("兙"), QStringLiteral("火"), QStringLiteral("木")));
    s.enterName({"1", "林", "文", "1"});
    const QStringList before = grids(s.panel);
    NameSection::type(s.panel->字[1], QStringLiteral("兙"));
    QCOMPARE(boxLabels(s.panel, 1), QStringLiteral("火木"));
    QCOMPARE(grids(s.panel), before);
    QCOMPARE(QApplication::focusWidget(), s.panel->字[1]);
    s.panel->字[2]->setText(QStringLiteral("宇"));
    QCOMPARE(grids(s.panel), (QStringList{"1陽木", "6陰土", "7陽金", "6陰土", "2陰木"}));
    QVERIFY(s.system.messageBox.messages.isEmpty());
  }

  // Before the table is loaded a change gets the message, the table is loaded once the message is closed, and the
  // character stays unlooked-up; the next change is handled.
  void tableNotYetLoaded() {
    tk::testing::FakeSystem system;
    tk::主視窗 window(system.services());
    window.建立其餘面板();
    NamePanel* panel = window.姓名分析窗;
    bool loadedWhileOpen = true;
    system.messageBox.whileOpen = [&] { loadedWhileOpen = window.字庫.isLoaded(); };

    panel->字[1]->setText(QStringLiteral("林"));
    QCOMPARE(system.messageBox.messages.size(), 1);
    QCOMPARE(system.messageBox.messages[0].title, QStringLiteral("字庫載入中"));
    QCOMPARE(system.messageBox.messages[0].text,
             QStringLiteral("字庫尚未完成載入 請稍等 10秒 後再輸入文字，若重複出現此提示請重新執行程式"));
    QVERIFY(!loadedWhileOpen);
    QVERIFY(window.字庫.isLoaded());
    QCOMPARE(window.字庫.字庫總數(), 12800);
    QCOMPARE(panel->字[1]->Text(), QStringLiteral("林"));
    QCOMPARE(boxLabels(panel, 1), QString());
    QCOMPARE(panel->天格->Caption(), QString());

    panel->字[2]->setText(QStringLiteral("文"));
    QCOMPARE(system.messageBox.messages.size(), 1);
    QCOMPARE(boxLabels(panel, 2), QStringLiteral("4土陰"));
    QCOMPARE(panel->外格->Caption(), QStringLiteral("1"));
  }
};

QTEST_MAIN(NamesEntryTest)
#include "names_entry_test.moc"
