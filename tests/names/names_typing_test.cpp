// Typing a name as a user does: a real click into a box before the character, whole phrases committed by an input
// method, compositions pending while the user clicks elsewhere, and where the focus is after a sex click.
#include <QtTest>

#include "name_section_fixture.h"

using tk::NamePanel;
using tk::TextBox;
using tk::testing::NameSection;

namespace {

// What an input method sends: always to the object that has the focus.
void sendToFocus(QInputMethodEvent& event) { QApplication::sendEvent(QGuiApplication::focusObject(), &event); }

void commit(const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  sendToFocus(event);
}

// A composition shown with its cursor at its end; an empty one is the input method cancelling it (Escape).
void compose(const QString& text) {
  QInputMethodEvent event(text, {{QInputMethodEvent::Cursor, static_cast<int>(text.size()), 1, {}}});
  sendToFocus(event);
}

// A key typed where the focus is, as the keyboard types it.
void typeKey(const QString& text) {
  QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, text, {});
}

QStringList boxTexts(const NamePanel* p) {
  QStringList texts;
  for (const TextBox* box : p->字) texts << box->Text();
  return texts;
}

QString focusName() {
  const QWidget* focus = QApplication::focusWidget();
  return focus ? focus->objectName() : QString();
}

}  // namespace

class NamesTypingTest : public QObject {
  Q_OBJECT

 private slots:
  void clickThenType_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("tremble");  // pixels the pointer moves between press and release
    QTest::addColumn<QStringList>("after");
    QTest::newRow("the placeholder of a one-character surname") << 0 << "王" << 0 << QStringList{"王", "林", "文", "1"};
    QTest::newRow("a character of the surname") << 1 << "周" << 0 << QStringList{"1", "周", "文", "1"};
    QTest::newRow("a hand that trembles") << 2 << "宇" << 3 << QStringList{"1", "林", "宇", "1"};
  }

  // The click that gives a box the focus leaves its text selected, so the character typed next replaces it.
  void clickThenType() {
    QFETCH(int, box);
    QFETCH(QString, typed);
    QFETCH(int, tremble);
    QFETCH(QStringList, after);
    NameSection s;
    QVERIFY(s.open());
    s.enterName({"1", "林", "文", "1"});
    TextBox* target = s.panel->字[box];
    QVERIFY(QApplication::focusWidget() != target);
    const QPoint at = s.centreOf(target) + QPoint(target->width() / 3, 0);  // beside the character, not on it
    s.press(at);
    if (tremble) QTest::mouseMove(s.handle(), at - QPoint(2 * tremble, 0));
    s.release(at - QPoint(2 * tremble, 0));
    QCOMPARE(QApplication::focusWidget(), target);
    QCOMPARE(target->selectedText(), target->Text());
    typeKey(typed);
    QCOMPARE(boxTexts(s.panel), after);
    QVERIFY(!s.panel->筆劃[box]->Caption().isEmpty());
  }

  void commitFillsTheBoxesInTurn_data() {
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("messages");
    QTest::newRow("a whole name") << "陳大文" << QStringList{"1", "陳", "大", "文"} << "字(3)" << 0;
    QTest::newRow("more than the boxes hold") << "陳大文王" << QStringList{"1", "陳", "大", "文"} << "字(3)" << 0;
    // The focus stays on a character the table lacks, and the box holds it: the rest has no room.
    QTest::newRow("a character the table lacks") << "陳隹文" << QStringList{"1", "陳", "隹", ""} << "字(2)" << 1;
  }

  // The characters of one commit are typed one after another, each where the focus is when it comes.
  void commitFillsTheBoxesInTurn() {
    QFETCH(QString, committed);
    QFETCH(QStringList, after);
    QFETCH(QString, focus);
    QFETCH(int, messages);
    NameSection s;
    QVERIFY(s.open());
    s.click(s.panel->男女選項[0]);
    commit(committed);
    QCOMPARE(boxTexts(s.panel), after);
    QCOMPARE(focusName(), focus);
    QCOMPARE(s.system.messageBox.messages.size(), messages);
  }

  void ownCharacterTakesTheFirstOfACommit_data() {
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("a new character first") << "隹王"
                                           << "隹" << QStringList{};
    QTest::newRow("a known character first") << "王隹"
                                             << "" << QStringList{"程式內或記錄檔案內，已經有此 [王] 字，無法新增"};
  }

  void ownCharacterTakesTheFirstOfACommit() {
    QFETCH(QString, committed);
    QFETCH(QString, after);
    QFETCH(QStringList, messages);
    NameSection s;
    QVERIFY(s.open());
    s.click(s.panel->新增功能);
    s.click(s.panel->新增字);
    commit(committed);
    QCOMPARE(s.panel->新增字->Text(), after);
    QStringList shown;
    for (const auto& message : s.system.messageBox.messages) shown << message.text;
    QCOMPARE(shown, messages);
  }

  void focusAfterSexClick_data() {
    QTest::addColumn<QString>("history");
    QTest::newRow("a fresh start") << "start";
    QTest::newRow("after the user's own characters") << "own characters";
    QTest::newRow("after a full name") << "full name";
  }

  // Whatever came before, the first character after a sex click is the surname's, in 字(1).
  void focusAfterSexClick() {
    QFETCH(QString, history);
    NameSection s;
    QVERIFY(s.open());
    if (history != "start") {
      s.click(s.panel->男女選項[1]);
      commit(QStringLiteral("黃柏宇書"));
      QCOMPARE(boxTexts(s.panel), (QStringList{"1", "黃", "柏", "宇"}));
    }
    if (history == "own characters") {
      s.click(s.panel->新增功能);
      s.click(s.panel->新增字);
    }
    s.click(s.panel->男女選項[0]);
    QVERIFY(s.panel->姓名分析->isVisible());
    QCOMPARE(focusName(), QStringLiteral("字(1)"));
    typeKey(QStringLiteral("林"));
    QCOMPARE(boxTexts(s.panel), (QStringList{"1", "林", "", ""}));
  }

  void compositions_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("focus");
    // Before the focus moves, the composition is committed into the box it was typed in; the click then ends in
    // the box clicked, its text selected.
    QTest::newRow("a click into another box") << 1 << "click 字(3)" << QStringList{"1", "林", "明", "1"} << "字(3)";
    // The sex click's reset cancels it: nothing of it lands in the new name.
    QTest::newRow("a sex click") << 2 << "sex click" << QStringList{"1", "", "", ""} << "字(1)";
    // Hidden with the entry area, the box drops it; it must not land in the panel that takes the middle, not even
    // once the user clicks into its box.
    QTest::newRow("the user's own characters")
        << 1 << "own characters" << QStringList{"1", "王", "明", "1"} << "新增字";
    // Cancelled by the input method: the box is as it was, its character still selected.
    QTest::newRow("Escape") << 1 << "escape" << QStringList{"1", "王", "明", "1"} << "字(1)";
  }

  // A composition is shown in its box, over the selected character, without touching the box's text; how it ends
  // decides where, if anywhere, it lands. The chewing engine commits a composition that it was told to forget a
  // moment later, wherever the focus is by then; that late commit must not land either.
  void compositions() {
    QFETCH(int, box);
    QFETCH(QString, action);
    QFETCH(QStringList, after);
    QFETCH(QString, focus);
    NameSection s;
    QVERIFY(s.open());
    s.click(s.panel->男女選項[0]);
    commit(QStringLiteral("王明"));
    s.panel->字[3]->setText(QStringLiteral("1"));
    TextBox* composing = s.panel->字[box];
    s.click(composing);
    QCOMPARE(composing->selectedText(), composing->Text());

    QSignalSpy changes(composing, &TextBox::Change);
    const QString composition = QStringLiteral("林");
    compose(QStringLiteral("ㄌ"));
    compose(composition);
    QCOMPARE(composing->composition(), composition);
    QCOMPARE(boxTexts(s.panel), (QStringList{"1", "王", "明", "1"}));
    QCOMPARE(composing->selectedText(), composing->Text());

    if (action == "click 字(3)") s.click(s.panel->字[3]);
    if (action == "sex click") s.click(s.panel->男女選項[1]);
    if (action == "own characters") {
      s.click(s.panel->新增功能);
      s.click(s.panel->新增字);
    }
    if (action == "escape") {
      compose(QString());
      QCOMPARE(changes.count(), 0);
      QCOMPARE(composing->selectedText(), composing->Text());
    } else {
      commit(composition);  // the engine's late commit of what it was told to forget
    }
    QCOMPARE(composing->composition(), QString());
    QCOMPARE(boxTexts(s.panel), after);
    QCOMPARE(focusName(), focus);
    if (action == "click 字(3)") QCOMPARE(s.panel->字[3]->selectedText(), QStringLiteral("1"));
    QCOMPARE(s.panel->新增字->Text(), QString());
    QVERIFY(s.system.messageBox.messages.isEmpty());
  }
};

QTEST_MAIN(NamesTypingTest)
#include "names_typing_test.moc"
