// Text boxes: what they hold, when Change comes, and the key filter every typed, pasted, dropped or committed
// character passes.
#include "platform/text_box.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>

#include "platform/codepage950.h"
#include "platform/picture_panel.h"

using namespace tk;

namespace {

// Seen as signed 16-bit numbers, the double-byte codes are negative: 0xB169 is 45417, less 65536
// gives -20119, and 0xA4FD gives -23299. The filters below rest on this, since a test for c > 0
// catches ASCII and control codes but lets Chinese through.
constexpr qint16 k張 = static_cast<qint16>(0xB169);
constexpr qint16 k王 = static_cast<qint16>(0xA4FD);

// A box on a shown window, with every KeyPress code recorded and an optional filter.
struct TypingScene {
  // The window comes before the box because the box's initialiser takes its address. The box is
  // its child, so the window deletes it when the scene ends; nothing here may delete it as well.
  PicturePanel window{nullptr, QStringLiteral("窗"), -1, {}};
  TextBox* box = new TextBox(&window, QStringLiteral("字"), 1, {});
  // Codes as they arrived, before the filter had its say, so a dropped character is listed here
  // too.
  QList<qint16> codes;
  // Takes the code by reference and sets it to 0 to drop the key. Left empty, it lets everything
  // pass.
  std::function<void(qint16&)> filter;

  TypingScene() {
    window.setPlace({0, 0, 300 * 15, 200 * 15});
    box->setGeometry(20, 20, 120, 40);
    // The slot writes through the reference while the signal is being emitted, so the connection
    // has to stay direct: the box reads the changed code as soon as the emission returns.
    QObject::connect(box, &TextBox::KeyPress, box, [this](qint16& code) {
      codes << code;
      if (filter) filter(code);
    });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    box->setFocus();
  }
  // Sends text and key separately, as a keyboard event carries them, which allows characters that
  // no key stands for. The whole string goes in one event, so both halves of a surrogate pair
  // arrive together.
  void type(const QString& text, Qt::Key key = Qt::Key_unknown, Qt::KeyboardModifiers modifiers = {}) {
    QTest::sendKeyEvent(QTest::Click, box, key, text, modifiers);
  }
};

// A name box as the name section makes it: one character, borderless and centred, in a face of 64 pixels, with
// the focus.
struct NameBoxScene : TypingScene {
  // The base scene has already shown the box and given it the focus; this changes only its size,
  // face and limits.
  NameBoxScene() {
    box->setGeometry(20, 20, 65, 62);
    QFont face = box->font();
    face.setPixelSize(64);
    box->setFont(face);
    box->setMaxChars(1);
    box->setBorderless(true);
  }
  void compose(const QString& text, int cursor) {
    // Text given to the constructor is composition, not commit, so the box's Text stays as it was.
    // The Cursor attribute sets the cursor's place within the composition, and its length of 1
    // keeps the cursor visible.
    QInputMethodEvent event(text, {{QInputMethodEvent::Cursor, cursor, 1, {}}});
    QApplication::sendEvent(box, &event);
  }
  // Where the box draws its text.
  QRect area() const {
    // The style option is filled by hand, because a line edit's own way of filling it is
    // protected. The line width of 0 matches the borderless box; a frame's width here would make
    // the area too small.
    QStyleOptionFrame option;
    option.initFrom(box);
    option.rect = box->rect();
    option.lineWidth = 0;
    return box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
  }
  // The first and last columns of the box that hold dark pixels: the drawn text and its cursor.
  std::pair<int, int> inkColumns() const {
    const QImage shot = box->grab().toImage();
    // The start values lie outside the image on either side, so a box without ink returns {width,
    // -1}, with left greater than right.
    int left = shot.width(), right = -1;
    for (int x = 0; x < shot.width(); ++x) {
      int dark = 0;
      for (int y = 0; y < shot.height(); ++y) dark += qGray(shot.pixel(x, y)) < 100 ? 1 : 0;
      if (dark == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
    }
    return {left, right};
  }
};

}  // namespace

// Drives text boxes through key, clipboard, drop, input method and mouse events and checks the
// text held, the codes raised and the signals counted. Most tests build a scene of their own, so
// boxes and filters do not carry over; the clipboard is shared by the whole process, so a test
// that pastes fills it first. Functions ending in _data supply the rows for the test of the same
// name.
class TextBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void programAssignmentRaisesChangeOnlyForADifferentText() {
    TextBox box(nullptr, QStringLiteral("新增字"), -1, {});
    QSignalSpy change(&box, &TextBox::Change);
    box.setText(QStringLiteral("王"));
    QCOMPARE(change.count(), 1);
    box.setText(QStringLiteral("王"));
    QCOMPARE(change.count(), 1);
    QCOMPARE(box.property("Text").toString(), QStringLiteral("王"));

    // Change runs nested, and may itself empty the box (the duplicate check does).
    QStringList seen;
    // The inner assignment raises Change again before the outer one has returned. It ends there,
    // as the empty text is not 張. The outer setText must not put 張 back afterwards, which the last
    // check would show.
    connect(&box, &TextBox::Change, &box, [&] {
      seen << box.Text();
      if (box.Text() == QStringLiteral("張")) box.setText(QString());
    });
    box.setText(QStringLiteral("張"));
    QCOMPARE(seen, QStringList({QStringLiteral("張"), QString()}));
    QCOMPARE(box.Text(), QString());
  }

  void holdsOnlyCodePage950_data() {
    QTest::addColumn<QString>("given");
    QTest::addColumn<int>("maxChars");
    QTest::addColumn<QString>("held");
    // A limit of 0 means no limit: both characters stay.
    QTest::newRow("traditional") << QStringLiteral("張王") << 0 << QStringLiteral("張王");
    QTest::newRow("simplified") << QStringLiteral("张") << 0 << QStringLiteral("?");
    QTest::newRow("emoji is one ?") << QStringLiteral("a😀b") << 0 << QStringLiteral("a?b");
    // The 3 counts code points, not UTF-16 units: the tag character takes two units, so the string
    // is four units long and must still shrink to three characters.
    QTest::newRow("tag character, which takes no bytes")
        << QString::fromUcs4(U"a\U000E0041b", 3) << 0 << QStringLiteral("a?b");
    // Written as a number because U+FA0C is canonically equivalent to U+5140, and normalising the
    // text would swap one for the other. The box must hold the very character it was given.
    QTest::newRow("compatibility ideograph") << QString(QChar(0xFA0C)) << 0 << QString(QChar(0xFA0C));
    QTest::newRow("one character") << QStringLiteral("張三") << 1 << QStringLiteral("張");
    // The emoji is two UTF-16 units. Cutting to one unit would leave half a pair; counted as a
    // character it becomes one "?" and 張 falls away.
    QTest::newRow("one character, no half pair") << QStringLiteral("😀張") << 1 << QStringLiteral("?");
  }
  void holdsOnlyCodePage950() {
    QFETCH(QString, given);
    QFETCH(int, maxChars);
    QFETCH(QString, held);
    TextBox box(nullptr, QStringLiteral("字"), -1, {});
    // The limit is set first, so that it applies to the text assigned next.
    box.setMaxChars(maxChars);
    box.setText(given);
    QCOMPARE(box.Text(), held);
  }

  void typedKeysArriveWithTheirCodes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("code");
    QTest::newRow("letter") << QStringLiteral("a") << int(Qt::Key_A) << 0 << 97;
    QTest::newRow("digit") << QStringLiteral("1") << int(Qt::Key_1) << 0 << 49;
    QTest::newRow("space") << QStringLiteral(" ") << int(Qt::Key_Space) << 0 << 32;
    // The table holds the code as an int, here -20119; the test narrows it to 16 bits again before
    // comparing.
    QTest::newRow("Chinese") << QStringLiteral("張") << int(Qt::Key_unknown) << 0 << int(k張);
    QTest::newRow("outside code page") << QStringLiteral("张") << int(Qt::Key_unknown) << 0 << int(cp950::kNoCode);
    QTest::newRow("emoji") << QStringLiteral("😀") << int(Qt::Key_unknown) << 0 << int(cp950::kNoCode);
    QTest::newRow("tag character") << QString::fromUcs4(U"\U000E007F", 1) << int(Qt::Key_unknown) << 0
                                   << int(cp950::kNoCode);
    // The code is that of the event's text, not of the key: Ctrl+A arrives as 1, where a plain A
    // key gives 97.
    QTest::newRow("Ctrl+A") << QStringLiteral("\x01") << int(Qt::Key_A) << int(Qt::ControlModifier) << 1;
    QTest::newRow("Ctrl+V") << QStringLiteral("\x16") << int(Qt::Key_V) << int(Qt::ControlModifier) << 22;
    QTest::newRow("Backspace") << QStringLiteral("\b") << int(Qt::Key_Backspace) << 0 << 8;
    QTest::newRow("Enter") << QStringLiteral("\r") << int(Qt::Key_Return) << 0 << 13;
    QTest::newRow("Escape") << QStringLiteral("\x1b") << int(Qt::Key_Escape) << 0 << 27;
  }
  void typedKeysArriveWithTheirCodes() {
    QFETCH(QString, text);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, code);
    TypingScene s;
    // Zeroing also stops Ctrl+V from pasting, which would add the clipboard's characters to the
    // recorded codes.
    s.filter = [](qint16& c) { c = 0; };  // nothing may change the box
    s.type(text, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    // One key gives exactly one code, also for the emoji and the tag character, whose text is two
    // units long.
    QCOMPARE(s.codes, QList<qint16>({qint16(code)}));
    QCOMPARE(s.box->Text(), QString());
  }

  void passedKeysDoWhatTheBoxDoes() {
    TypingScene s;
    QSignalSpy change(s.box, &TextBox::Change);
    s.type(QStringLiteral("張"));
    // The simplified character passes as a key and is held as "?", so it counts as a change like
    // the other two.
    s.type(QStringLiteral("张"));
    s.type(QStringLiteral("a"));
    QCOMPARE(s.box->Text(), QStringLiteral("張?a"));
    QCOMPARE(change.count(), 3);

    s.type(QStringLiteral("\b"), Qt::Key_Backspace);
    QCOMPARE(s.box->Text(), QStringLiteral("張?"));
    // Enter and Escape pass the filter here, yet they leave the text of a single-line box alone.
    s.type(QStringLiteral("\r"), Qt::Key_Return);
    s.type(QStringLiteral("\x1b"), Qt::Key_Escape);
    QCOMPARE(s.box->Text(), QStringLiteral("張?"));
    s.type(QStringLiteral("\x01"), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(s.box->selectedText(), QStringLiteral("張?"));

    // Keys without a character skip the filter.
    s.codes.clear();
    // Home drops the selection made by Ctrl+A; without it Delete would remove both characters.
    // Right then puts the caret between 張 and "?", and Delete takes the "?". Its event carries the
    // text \x7f, but no code may be recorded for it.
    QTest::keyClick(s.box, Qt::Key_Home);
    QTest::keyClick(s.box, Qt::Key_Right);
    s.type(QStringLiteral("\x7f"), Qt::Key_Delete);
    QCOMPARE(s.box->Text(), QStringLiteral("張"));
    QCOMPARE(s.codes, QList<qint16>());
  }

  void filterDiscardsOrPassesEachCharacter() {
    TypingScene s;
    // The name boxes' filter: only double-byte codes and a few control keys pass.
    s.filter = [](qint16& c) {
      // Ctrl+A arrives as 1, is positive and not among the exceptions, and so is dropped: at the
      // end nothing is selected.
      if (c > 0 && c != 8 && c != 9 && c != 13 && c != 27) c = 0;
    };
    s.type(QStringLiteral("1"), Qt::Key_1);
    s.type(QStringLiteral("a"), Qt::Key_A);
    s.type(QStringLiteral("張"));
    s.type(QStringLiteral("\x01"), Qt::Key_A, Qt::ControlModifier);
    QCOMPARE(s.box->Text(), QStringLiteral("張"));
    QVERIFY(!s.box->hasSelectedText());
  }

  void oneCharacterBoxTakesTheCharacterTypedLast() {
    TypingScene s;
    s.box->setMaxChars(1);
    s.type(QStringLiteral("😀"));
    QCOMPARE(s.box->Text(), QStringLiteral("?"));
    // The box shows "?" but remembers which character was typed there.
    QCOMPARE(s.box->unheldCharacter(), U'😀');
    // With the caret after the character, before it, or the character selected: the new one replaces it.
    for (int caret : {1, 0, -1}) {
      if (caret < 0) {
        s.box->selectAll();
      } else {
        s.box->setCursorPosition(caret);
      }
      s.type(caret == 0 ? QStringLiteral("王") : QStringLiteral("張"));
      QCOMPARE(s.box->Text(), caret == 0 ? QStringLiteral("王") : QStringLiteral("張"));
    }
    // A character the box can hold has replaced the "?", so nothing is remembered any more.
    QCOMPARE(s.box->unheldCharacter(), 0u);
    // A key the filter drops leaves the character.
    s.filter = [](qint16& c) { c = 0; };
    s.type(QStringLiteral("李"));
    QCOMPARE(s.box->Text(), QStringLiteral("張"));
  }

  void fullBoxOfSeveralCharactersRefusesUnlessTheSelectionIsReplaced() {
    TypingScene s;
    s.box->setMaxChars(2);
    s.type(QStringLiteral("王"));
    s.type(QStringLiteral("😀"));
    QCOMPARE(s.box->Text(), QStringLiteral("王?"));
    // Unlike a box of one character, a full box of two does not replace anything by itself. The
    // key still reaches the filter, so its code is recorded although the text stays.
    s.type(QStringLiteral("張"));
    QCOMPARE(s.box->Text(), QStringLiteral("王?"));
    QCOMPARE(s.codes, QList<qint16>({k王, cp950::kNoCode, k張}));
    // Selects one character from position 1, the "?"; replacing it keeps the count at two.
    s.box->setSelection(1, 1);
    s.type(QStringLiteral("張"));
    QCOMPARE(s.box->Text(), QStringLiteral("王張"));
  }

  void pastedTextIsTypedCharacterByCharacter() {
    TypingScene s;
    s.filter = [](qint16& c) {
      if (c == 'a') c = 0;
    };
    QGuiApplication::clipboard()->setText(QStringLiteral("王a張"));

    // Shift+Insert has no character, so the first code recorded is that of the pasted text, not of
    // the key.
    QTest::keyClick(s.box, Qt::Key_Insert, Qt::ShiftModifier);
    QCOMPARE(s.codes, QList<qint16>({k王, 'a', k張}));
    QCOMPARE(s.box->Text(), QStringLiteral("王張"));

    // Ctrl+V is a key of its own first; a filter can refuse it, and then nothing is pasted.
    s.codes.clear();
    s.type(QStringLiteral("\x16"), Qt::Key_V, Qt::ControlModifier);
    // 22 is the key itself, then come the pasted characters. The 'a' is listed because recording
    // precedes the filter that drops it.
    QCOMPARE(s.codes, QList<qint16>({22, k王, 'a', k張}));
    QCOMPARE(s.box->Text(), QStringLiteral("王張王張"));
    s.filter = [](qint16& c) { c = 0; };
    s.codes.clear();
    s.type(QStringLiteral("\x16"), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(s.codes, QList<qint16>({22}));
    QCOMPARE(s.box->Text(), QStringLiteral("王張王張"));
  }

  void controlCharactersInAPasteAreNoKeys() {
    TypingScene s;
    // A clipboard holding the Ctrl+V character must not paste again and again, nor a Ctrl+A one select.
    QGuiApplication::clipboard()->setText(QStringLiteral("王\x16張\x01\r\n"));
    s.type(QStringLiteral("\x16"), Qt::Key_V, Qt::ControlModifier);
    // The first 22 is the key pressed, the second the one in the clipboard. Control characters are
    // offered to the filter, CR and LF separately, but even when passed they are neither inserted
    // nor carried out.
    QCOMPARE(s.codes, QList<qint16>({22, k王, 22, k張, 1, 13, 10}));
    QCOMPARE(s.box->Text(), QStringLiteral("王張"));
    QVERIFY(!s.box->hasSelectedText());
  }

  void contextMenuPasteIsTyped() {
    TypingScene s;
    s.box->setMaxChars(1);
    QGuiApplication::clipboard()->setText(QStringLiteral("王張"));
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(5, 5), s.box->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(s.box, &menuEvent);
    QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu);
    // Found by the object name Qt gives the action, since its visible text depends on the
    // language.
    QAction* paste = menu->findChild<QAction*>(QStringLiteral("edit-paste"));
    QVERIFY(paste);
    paste->trigger();
    menu->close();
    // A box of one character takes the first character of a paste; the rest is not offered.
    QCOMPARE(s.codes, QList<qint16>({k王}));
    QCOMPARE(s.box->Text(), QStringLiteral("王"));
  }

  void inputMethodCommitIsTyped() {
    TypingScene s;
    QSignalSpy change(s.box, &TextBox::Change);
    s.filter = [](qint16& c) {
      if (c == k王) c = 0;
    };
    // The composition is shown but not held, and nothing reaches the filter until it is committed.
    QInputMethodEvent composing(QStringLiteral("zhang"), {});
    QApplication::sendEvent(s.box, &composing);
    QCOMPARE(s.box->Text(), QString());
    QCOMPARE(change.count(), 0);
    QCOMPARE(s.codes, QList<qint16>());

    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("張王张"));
    QApplication::sendEvent(s.box, &commit);
    // All three committed characters are offered in order: 張 stays, the filter drops 王, and 张 is
    // held as "?".
    QCOMPARE(s.codes, QList<qint16>({k張, k王, cp950::kNoCode}));
    QCOMPARE(s.box->Text(), QStringLiteral("張?"));
  }

  void droppedTextIsTyped() {
    TypingScene s;
    s.filter = [](qint16& c) {
      if (c > 0) c = 0;
    };
    QMimeData data;
    data.setText(QStringLiteral("王 1張"));
    // Qt delivers a drop only to the widget that took the drag's entry.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(s.box, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(s.box, &drop);
    // The space and the digit are offered as 32 and 49 and dropped for being positive; the two
    // Chinese codes are negative and pass.
    QCOMPARE(s.codes, QList<qint16>({k王, 32, 49, k張}));
    QCOMPARE(s.box->Text(), QStringLiteral("王張"));
  }

  // The input method opens its candidates under the cursor the box reports: the composition's cursor where the box
  // draws it, the same whether the box holds a character or not, and following the composition as it grows.
  void compositionCursorIsWhereTheCompositionIsDrawn() {
    // Filled in loop order: the empty box with 林 and 林大, then the box holding 陳 with the same two.
    QList<int> cursorAt;
    for (const QString& held : {QString(), QStringLiteral("陳")}) {
      NameBoxScene s;
      s.box->setText(held);
      for (const QString& composition : {QStringLiteral("林"), QStringLiteral("林大")}) {
        s.compose(composition, static_cast<int>(composition.size()));
        const QRect cursor = s.box->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const auto [left, right] = s.inkColumns();
        // The cursor stands at the end of the composition, so the last dark column is the cursor
        // or the edge of the last character. Both values are counted from the box's left edge;
        // three pixels are allowed between them.
        QVERIFY2(std::abs(cursor.x() - right) <= 3,
                 qPrintable(QStringLiteral("%1 in \"%2\": cursor at %3, ink ends at %4")
                                .arg(composition, held)
                                .arg(cursor.x())
                                .arg(right)));
        QVERIFY(cursor.height() > 0 && s.box->rect().contains(cursor));
        cursorAt << cursor.x();
      }
    }
    // Index 1 is the longer composition in the empty box. The next check compares the pair for the
    // box holding 陳 with the pair for the empty one.
    QVERIFY(cursorAt[1] > cursorAt[0]);
    QCOMPARE(cursorAt.mid(2), cursorAt.mid(0, 2));
  }

  // A syllable being spelled after the cursor (晨大ㄨㄣ, the cursor before ㄨㄣ) shows whole: the composition
  // scrolls so that its last symbol is not cut at the box's edge.
  void spelledSymbolsAfterTheCursorShowWhole() {
    NameBoxScene s;
    s.box->setText(QStringLiteral("陳"));
    s.compose(QStringLiteral("晨大ㄨㄣ"), 2);
    const auto [left, right] = s.inkColumns();
    // The last two columns of the text area must be free of ink; a symbol cut off at the edge
    // would darken them.
    QVERIFY2(right < s.area().right() - 1,
             qPrintable(QStringLiteral("ink up to %1 of %2").arg(right).arg(s.area().right())));
    QVERIFY(left >= s.area().left());
  }

  void focusRaisesGotFocus() {
    TypingScene s;
    // Declared after the scene, so it is destroyed first and leaves its parent window before that
    // deletes its children.
    QLineEdit other(&s.window);
    other.show();
    // The scene has given the box the focus already, and setting it again would raise nothing. It
    // has to go elsewhere first, and the spy starts after that.
    other.setFocus();
    QVERIFY(other.hasFocus());
    QSignalSpy gotFocus(s.box, &TextBox::GotFocus);
    s.box->setFocus(Qt::OtherFocusReason);
    QCOMPARE(gotFocus.count(), 1);
  }

  void pointerStaysWithTheBox() {
    TypingScene s;
    auto* lines = new MultiLineTextBox(&s.window, QStringLiteral("指甲解說"), -1, {});
    lines->setGeometry(150, 20, 120, 80);
    // A child added to a window already on screen stays hidden until it is shown itself.
    lines->show();
    QSignalSpy windowDown(&s.window, &Control::MouseDown), windowMove(&s.window, &Control::MouseMove),
        windowClick(&s.window, &Control::Click);
    for (const QPoint at : {QPoint(40, 40), QPoint(200, 50)}) {
      // Events go to the window, and Qt finds the widget under the point: (40, 40) lies in the
      // single-line box, (200, 50) in the multi-line one.
      QTest::mouseMove(s.window.windowHandle(), at);
      QTest::mouseClick(s.window.windowHandle(), Qt::LeftButton, {}, at);
      QTest::mouseClick(s.window.windowHandle(), Qt::RightButton, {}, at + QPoint(1, 0));
      if (QWidget* menu = QApplication::activePopupWidget()) menu->close();  // the right click's context menu
    }
    QCOMPARE(windowDown.count() + windowMove.count() + windowClick.count(), 0);
    // The counter-check: (250, 150) lies outside both boxes, and the move there is counted, so the
    // zero above does not come from spies that hear nothing.
    QTest::mouseMove(s.window.windowHandle(), QPoint(250, 150));
    QCOMPARE(windowMove.count(), 1);
  }

  // The X clipboard with no owner hands out data without formats: a paste or a drop of it inserts nothing, and the
  // program goes on; text is inserted as plain text.
  void multiLinePasteTakesOnlyText_data() {
    QTest::addColumn<QString>("route");
    QTest::addColumn<bool>("withText");
    for (const char* route : {"Ctrl+V", "Shift+Insert", "drop"}) {
      QTest::addRow("%s, no formats", route) << QString::fromLatin1(route) << false;
      QTest::addRow("%s, text", route) << QString::fromLatin1(route) << true;
    }
  }
  void multiLinePasteTakesOnlyText() {
    QFETCH(QString, route);
    QFETCH(bool, withText);
    TypingScene s;
    auto* lines = new MultiLineTextBox(&s.window, QStringLiteral("指甲解說"), -1, {});
    lines->setGeometry(150, 20, 120, 80);
    lines->setText(QStringLiteral("指甲"));
    lines->show();
    lines->setFocus();
    // With the caret at the end a paste is appended, so one expected text serves all routes.
    lines->moveCursor(QTextCursor::End);
    // Ownership depends on the route: the clipboard takes the data over in setMimeData, while
    // after a drop it is deleted here.
    auto* data = new QMimeData;
    if (withText) data->setText(QStringLiteral("粉紅\r\n"));
    const QString after = withText ? QStringLiteral("指甲粉紅\r\n") : QStringLiteral("指甲");

    if (route == QStringLiteral("drop")) {
      // A scroll area receives its drag and drop events through its viewport, not through the
      // outer widget.
      QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, data, Qt::LeftButton, {});
      QApplication::sendEvent(lines->viewport(), &enter);
      QCOMPARE(enter.isAccepted(), withText);
      // The point lies beyond the short text, so the drop lands after its last character, as a
      // paste does.
      QDropEvent drop(QPointF(110, 70), Qt::CopyAction, data, Qt::LeftButton, {});
      QApplication::sendEvent(lines->viewport(), &drop);
      delete data;
    } else {
      QGuiApplication::clipboard()->setMimeData(data);
      if (route == QStringLiteral("Ctrl+V")) {
        QTest::keyClick(lines, Qt::Key_V, Qt::ControlModifier);
      } else {
        QTest::keyClick(lines, Qt::Key_Insert, Qt::ShiftModifier);
      }
    }
    QCOMPARE(lines->Text(), after);
  }

  void borderlessBoxShowsItsContainer() {
    const QColor back(255, 250, 177);
    PicturePanel panel(nullptr, QStringLiteral("姓名分析"), -1, {});
    panel.setBackColor(back);
    panel.resize(100, 100);
    TextBox* box = new TextBox(&panel, QStringLiteral("字"), 0, {});
    box->setGeometry(10, 10, 65, 62);
    box->setBorderless(true);
    box->setText(QStringLiteral("1"));
    // Only setBorderless was called, so the centring comes from it.
    QCOMPARE(box->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    const QImage shot = panel.grab().toImage();
    // The box covers columns 10 to 74 and rows 10 to 71, so the first two points are opposite
    // corners, where a frame would show. The third lies near the left edge, clear of the centred
    // digit.
    for (const QPoint at : {QPoint(10, 10), QPoint(74, 71), QPoint(12, 40)}) QCOMPARE(shot.pixelColor(at), back);
  }

  void multiLineTextJoinsLinesWithCrLf() {
    MultiLineTextBox box(nullptr, QStringLiteral("指甲解說"), -1, {});
    QSignalSpy change(&box, &MultiLineTextBox::Change);
    box.setText(QStringLiteral("第一行\r\n\r\n第三行\r\n"));
    QCOMPARE(change.count(), 1);
    // The document keeps single line feeds; Text joins the lines with CR LF. The final break
    // survives as an empty last line.
    QCOMPARE(box.toPlainText(), QStringLiteral("第一行\n\n第三行\n"));
    QCOMPARE(box.property("Text").toString(), QStringLiteral("第一行\r\n\r\n第三行\r\n"));
    // The comparison must be made on the joined text: against the document's line feeds the same
    // assignment would look different and raise Change again.
    box.setText(QStringLiteral("第一行\r\n\r\n第三行\r\n"));
    QCOMPARE(change.count(), 1);

    // The user's edits change the text too.
    box.moveCursor(QTextCursor::End);
    QTest::keyClick(&box, Qt::Key_X);
    QTest::keyClick(&box, Qt::Key_Return);
    QCOMPARE(box.Text(), QStringLiteral("第一行\r\n\r\n第三行\r\nx\r\n"));
    // One Change for the assignment, one for the x and one for Return.
    QCOMPARE(change.count(), 3);
    QCOMPARE(box.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  }
};

// Widgets, the clipboard and the focus need a QApplication, which this main creates before the
// tests run.
QTEST_MAIN(TextBoxTest)
#include "text_box_test.moc"
