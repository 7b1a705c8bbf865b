// Typing a name as a user does: a real click into a box before the character, whole phrases committed by an input
// method, compositions pending while the user clicks elsewhere, and where the focus is after a sex click.
#include <QtTest>

#include "dictionary/record_file.h"
#include "judgments/three_talent_panel.h"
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

// A key typed where the focus is, as the keyboard types it; to the window when no control has the focus.
void typeKey(const QString& text) {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) focus = QApplication::activeWindow();
  QTest::sendKeyEvent(QTest::Click, focus, Qt::Key_unknown, text, {});
}

QStringList boxTexts(const NamePanel* p) {
  QStringList texts;
  for (const TextBox* box : p->字) texts << box->Text();
  return texts;
}

QStringList gridCaptions(const NamePanel* p) {
  QStringList captions;
  for (const tk::Label* label : {p->天格, p->人格, p->地格, p->總格, p->外格, p->天三才, p->人三才, p->地三才}) {
    captions << label->Caption();
  }
  return captions;
}

// What the three-talent panel shows: the verdict, the three elements and the reading.
QStringList threeTalentReading(const tk::ThreeTalentPanel* p) {
  return {p->吉凶狀況->Picture(), p->三才A[1]->Picture(), p->三才A[2]->Picture(), p->三才A[3]->Picture(),
          p->三才解說->Caption()};
}

QString focusName() {
  const QWidget* focus = QApplication::focusWidget();
  return focus ? focus->objectName() : QString();
}

const QStringList k王明{"1", "王", "明", "1"};

// The name section with 王明 entered and a composition pending in one of its boxes, clicked into first.
struct Composing : NameSection {
  // Whether the box shows the composition.
  bool composeIn(int box, const QString& composition) {
    if (!open()) return false;
    enterName(k王明);
    click(panel->字[box]);
    compose(composition);
    return panel->字[box]->composition() == composition;
  }
};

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

  void fullBoxTakesTheNextCharacter_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QStringList>("steps");  // "click", "double click", "type X", "commit X"
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<int>("messages");
    QTest::newRow("a second click into the box, then a key")
        << 1 << QStringList{"click", "click", "type 林"} << QStringList{"1", "林", "明", "1"} << 0;
    QTest::newRow("a double click into the box, then a key")
        << 1 << QStringList{"double click", "type 林"} << QStringList{"1", "林", "明", "1"} << 0;
    // The last box keeps the focus after its character: the next one corrects it.
    QTest::newRow("字(3) typed twice") << 3 << QStringList{"click", "type 文", "type 華"}
                                       << QStringList{"1", "王", "明", "華"} << 0;
    QTest::newRow("a click after 查無此字")
        << 2 << QStringList{"click", "type 隹", "click", "type 大"} << QStringList{"1", "王", "大", "1"} << 1;
    QTest::newRow("a commit into the box that has the focus")
        << 1 << QStringList{"click", "click", "commit 林"} << QStringList{"1", "林", "明", "1"} << 0;
    // A key that the filter drops leaves the character.
    QTest::newRow("a letter") << 2 << QStringList{"click", "click", "type a"} << QStringList{"1", "王", "明", "1"} << 0;
  }

  // A box of one character takes the next character in place of its own wherever the caret stands, and name entry
  // handles it as any typed character: the grids are the new name's.
  void fullBoxTakesTheNextCharacter() {
    QFETCH(int, box);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, after);
    QFETCH(int, messages);
    NameSection s;
    QVERIFY(s.open());
    s.enterName({"1", "王", "明", "1"});
    TextBox* target = s.panel->字[box];
    const QPoint beside = s.centreOf(target) + QPoint(target->width() / 3, 0);
    for (const QString& step : steps) {
      if (step == "click") s.click(beside);
      if (step == "double click") QTest::mouseDClick(s.handle(), Qt::LeftButton, {}, beside);
      if (step.startsWith("type ")) typeKey(step.mid(5));
      if (step.startsWith("commit ")) commit(step.mid(7));
    }
    QCOMPARE(boxTexts(s.panel), after);
    QCOMPARE(s.system.messageBox.messages.size(), messages);

    NameSection fresh;
    QVERIFY(fresh.open());
    fresh.enterName(after);
    QCOMPARE(gridCaptions(s.panel), gridCaptions(fresh.panel));
    QCOMPARE(s.panel->筆劃[box]->Caption(), fresh.panel->筆劃[box]->Caption());
  }

  void spelledSyllableIsDroppedAtAClick_data() {
    QTest::addColumn<QString>("composition");
    QTest::newRow("one symbol") << "ㄔ";
    QTest::newRow("a syllable with its tone mark") << "ㄔㄣˊ";
    QTest::newRow("the light tone") << "ㄅㄚ˙";
  }

  // Zhuyin symbols with no character chosen yet are no text the user meant to enter: a click into another box
  // drops them, and the engine's late commit of them lands nowhere.
  void spelledSyllableIsDroppedAtAClick() {
    QFETCH(QString, composition);
    Composing s;
    QVERIFY(s.composeIn(2, composition));
    s.click(s.panel->字[3]);
    commit(composition);
    QCOMPARE(boxTexts(s.panel), k王明);
    QCOMPARE(focusName(), QStringLiteral("字(3)"));
    QCOMPARE(s.panel->字[2]->composition(), QString());
    QVERIFY(s.system.messageBox.messages.isEmpty());
  }

  void compositionAtAMinimise_data() {
    QTest::addColumn<QString>("composition");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("focus");
    QTest::newRow("a whole name") << "陳大文" << QStringList{"1", "陳", "大", "文"} << "字(3)";
    QTest::newRow("a spelled syllable") << "ㄔㄣˊ" << QStringList{"1", "王", "明", "1"} << "字(1)";
  }

  // Minimising the window is not leaving the box: the characters composed land in the boxes in turn, as when
  // another window takes the focus, and the engine's late commit of them does not land a second time. Symbols of
  // a syllable still being spelled are dropped.
  void compositionAtAMinimise() {
    QFETCH(QString, composition);
    QFETCH(QStringList, after);
    QFETCH(QString, focus);
    Composing s;
    QVERIFY(s.composeIn(1, composition));

    s.window->showMinimized();
    QTRY_VERIFY(s.window->isMinimized());
    commit(composition);
    QCOMPARE(s.panel->字[1]->composition(), QString());
    QCOMPARE(boxTexts(s.panel), after);
    s.window->showNormal();
    s.window->activateWindow();
    QTRY_VERIFY(s.window->isActiveWindow());
    QCOMPARE(focusName(), focus);
    QCOMPARE(boxTexts(s.panel), after);
    QVERIFY(s.system.messageBox.messages.isEmpty());
  }

  // A press on a control that takes no focus first enters the characters composed, and the control then acts on
  // the name on screen: the judgment is the new name's, and the engine's late commit lands nowhere.
  void pressOnAJudgmentButtonJudgesTheComposedName() {
    Composing s;
    QVERIFY(s.composeIn(1, QStringLiteral("林")));
    s.click(s.panel->三才之判斷);
    commit(QStringLiteral("林"));
    QCOMPARE(boxTexts(s.panel), (QStringList{"1", "林", "明", "1"}));

    NameSection fresh;
    QVERIFY(fresh.open());
    fresh.enterName({"1", "林", "明", "1"});
    fresh.click(fresh.panel->三才之判斷);
    QCOMPARE(threeTalentReading(s.window->三才分析窗), threeTalentReading(fresh.window->三才分析窗));
    QVERIFY(threeTalentReading(s.window->三才分析窗) != threeTalentReading(NameSection().window->三才分析窗));
  }

  // The save button is disabled while the character is only composed: the press enters it, the button is enabled
  // by that, and it takes the click and saves.
  void pressOnTheDisabledSaveSavesTheComposedCharacter() {
    NameSection s;
    QVERIFY(s.open());
    s.click(s.panel->新增功能);
    NameSection::choose(s.panel->新筆劃, QStringLiteral("8畫"));
    QCOMPARE(focusName(), QStringLiteral("新增字"));
    compose(QStringLiteral("隹"));
    QVERIFY(!s.panel->新增儲存->isEnabled());
    s.click(s.panel->新增儲存);
    commit(QStringLiteral("隹"));
    QCOMPARE(s.window->字庫.lookup(QStringLiteral("隹")), std::optional<int>(12800));
    QFile record(tk::自訂記錄檔路徑(s.system.services().programFolder));
    QVERIFY(record.open(QIODevice::ReadOnly));
    QCOMPARE(record.readAll(), QByteArray("\"\xAB\x41\",\"8\",\"\"\r\n"));
    QCOMPARE(s.panel->新增字->Text(), QString());
    QVERIFY(s.system.messageBox.messages.isEmpty());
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

  void hiddenBoxGivesUpTheFocus_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("hide");
    QTest::newRow("字(2), the section closed") << "字(2)"
                                               << "close";
    QTest::newRow("字(2), the user's own characters opened") << "字(2)"
                                                             << "own characters";
    QTest::newRow("新增字, the section closed") << "新增字"
                                                << "close";
    QTest::newRow("新增字, a sex click") << "新增字"
                                         << "sex click";
    QTest::newRow("新筆劃, the section closed") << "新筆劃"
                                                << "close";
    QTest::newRow("新筆劃, a sex click") << "新筆劃"
                                         << "sex click";
  }

  // A box hidden with its panel lets go of the focus: the keys typed next edit nothing the user cannot see.
  void hiddenBoxGivesUpTheFocus() {
    QFETCH(QString, box);
    QFETCH(QString, hide);
    NameSection s;
    QVERIFY(s.open());
    s.enterName({"1", "王", "明", "1"});
    if (box != "字(2)") {
      s.click(s.panel->新增功能);
      // The panel opens with the focus in the box of the character to add.
      QCOMPARE(focusName(), QStringLiteral("新增字"));
      typeKey(QStringLiteral("隹"));
    }
    QWidget* target = s.window->findChild<QWidget*>(box);
    QVERIFY(target);
    s.click(target);
    if (box == "新筆劃") QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);  // the list the click opened
    QCOMPARE(focusName(), box);

    if (hide == "close") s.click(s.window->姓名分析窗->關閉功能);
    if (hide == "own characters") s.click(s.panel->新增功能);
    if (hide == "sex click") s.click(s.panel->男女選項[1]);
    QVERIFY(target->isHidden() || !target->isVisible());
    QVERIFY(!target->hasFocus() && !target->isAncestorOf(QApplication::focusWidget()));

    const QStringList names = boxTexts(s.panel);
    const QString added = s.panel->新增字->Text();
    const QString strokes = s.panel->新筆劃->Text();
    QTest::keyClick(s.handle(), Qt::Key_Backspace);
    QTest::keyClick(s.handle(), Qt::Key_5);
    typeKey(QStringLiteral("林"));
    if (hide == "close") QCOMPARE(boxTexts(s.panel), names);
    QCOMPARE(s.panel->新增字->Text(), added);
    QCOMPARE(s.panel->新筆劃->Text(), strokes);
  }

  void compositions_data() {
    QTest::addColumn<int>("box");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QString>("focus");
    // Before the focus moves, the composition is committed into the box it was typed in; the click then ends in
    // the box clicked, its text selected.
    QTest::newRow("a click into another box") << 1 << "click 字(3)" << QStringList{"1", "林", "明", "1"} << "字(3)";
    // The press enters it, and the sex click's reset then empties the name: nothing of it lands in the new name.
    QTest::newRow("a sex click") << 2 << "sex click" << QStringList{"1", "", "", ""} << "字(1)";
    // The press on 新增文字 enters it into its own box first, as any press does; it must not land in the panel that
    // takes the middle, not even once the user clicks into its box.
    QTest::newRow("the user's own characters")
        << 1 << "own characters" << QStringList{"1", "林", "明", "1"} << "新增字";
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
