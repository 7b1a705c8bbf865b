#include "platform/text_box.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/codepage950.h"
#include "platform/widget_support.h"

namespace tk {
namespace {

// Control codes a box acts on when its key filter lets them pass.
constexpr char32_t kSelectAll = 1;  // Ctrl+A
constexpr char32_t kCopy = 3;       // Ctrl+C
constexpr char32_t kBackspace = 8;  // Backspace
constexpr char32_t kPaste = 22;     // Ctrl+V
constexpr char32_t kCut = 24;       // Ctrl+X
constexpr char32_t kDelete = 0x7f;  // the Delete key's text: a key without a character of its own

// Whether a composition holds only the symbols of a Zhuyin syllable and its tone marks: a syllable being spelled,
// before the input method has turned it into a character.
bool isSpelling(const QString& composition) {
  if (composition.isEmpty()) return false;
  for (const QChar c : composition) {
    const char16_t u = c.unicode();
    const bool bopomofo = (u >= 0x3100 && u <= 0x312F) || (u >= 0x31A0 && u <= 0x31BF);
    const bool toneMark = u == 0x02CA || u == 0x02C7 || u == 0x02CB || u == 0x02D9;  // ˊ ˇ ˋ ˙
    if (!bopomofo && !toneMark) return false;
  }
  return true;
}

// Whether a character that passed the key filter goes into the box: control characters are keys, or nothing.
bool takesRoom(char32_t codePoint) { return codePoint >= 0x20 && codePoint != kDelete; }

// Characters, not UTF-16 units: a character outside the Basic Multilingual Plane counts once.
int characterCount(const QString& text) { return static_cast<int>(text.toUcs4().size()); }

QString firstCharacters(const QString& text, int count) {
  const QList<uint> all = text.toUcs4();
  if (count <= 0 || all.size() <= count) return text;
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(all.constData()), count);
}

QString clipboardText(QClipboard::Mode mode = QClipboard::Clipboard) {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  return clipboard ? clipboard->text(mode) : QString();
}

// The widget that a press at this place of the window gives the focus to, as Qt chooses it: the first enabled
// widget from the one under the pointer up to its window that takes the focus by a click; none when the press moves
// no focus.
QWidget* widgetFocusedByPress(const QWindow* window, QPoint at) {
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->windowHandle() != window) continue;
    QWidget* widget = top->childAt(at);
    if (!widget) widget = top;
    for (; widget; widget = widget->parentWidget()) {
      QWidget* target = widget;
      while (target->focusProxy()) target = target->focusProxy();
      if (widget->isEnabled() && (widget->focusPolicy() & Qt::ClickFocus) && (target->focusPolicy() & Qt::ClickFocus)) {
        return target;
      }
      if (widget->isWindow()) break;
    }
    return nullptr;
  }
  return nullptr;
}

// The box that shows a composition, if any: there is at most one, the box the input method types into.
QPointer<TextBox>& composingBox() {
  static QPointer<TextBox> box;
  return box;
}

// A composition that the program ended itself (cancelled, or committed by typing it), and when. Told to forget its
// composition, an input method may commit it all the same, a moment later and to whatever box has the focus by then
// (the chewing engine of ibus does); that commit is no typing. A new composition ends the wait for it.
struct EndedComposition {
  QString text;
  QElapsedTimer since;

  void remember(const QString& composition) {
    text = composition;
    since.start();
  }
  // True, once, for the input method's late commit of the ended composition.
  bool isLateCommit(const QString& commit) {
    const bool late = !text.isEmpty() && commit == text && since.isValid() && since.elapsed() < 2000;
    if (late) text.clear();
    return late;
  }
};
EndedComposition endedComposition;
// True while the characters of a commit are typed. Their handlers may move the focus, and Qt then asks the input
// method to commit; one that still holds the composition it is committing sends it once more, to the next box.
bool typingCommit = false;

}  // namespace

// While a box shows a composition, this watches the presses that reach the windows, before Qt moves the focus for
// them or hands them to the control under the pointer: Qt's own commit on a focus change reaches the widget that
// takes the focus, not the box the composition was typed in, and a press on a control that takes no focus (a
// judgment button, a sex button, a picture) would leave the composition pending and act on the text before it.
// So a press commits the characters composed into their box first, and the control pressed then acts on the text
// the user sees (a save button that the commit enables takes the press). A syllable still spelled in Zhuyin
// symbols is dropped when the press moves the focus, and otherwise stays, to be spelled on.
class CompositionWatch : public QObject {
 public:
  static CompositionWatch& instance() {
    static CompositionWatch watch;
    return watch;
  }

  void watch(bool on) {
    if (on == watching_ || !qApp) return;
    watching_ = on;
    if (on) {
      qApp->installEventFilter(this);
    } else {
      qApp->removeEventFilter(this);
    }
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::MouseButtonPress || !watched->isWindowType()) return false;
    TextBox* box = composingBox();
    if (!box) return false;
    const auto* press = static_cast<QMouseEvent*>(event);
    if (widgetFocusedByPress(static_cast<QWindow*>(watched), press->position().toPoint())) {
      box->endComposition();
    } else if (!isSpelling(box->composition())) {
      box->commitComposition();
    }
    return false;
  }

 private:
  bool watching_ = false;
};

TextBox::TextBox(QWidget* container, const QString& name, int index, const Place& place)
    : QLineEdit(container), DesignControl(this, name, index, place) {
  connect(this, &QLineEdit::textChanged, this, &TextBox::Change);
}

void TextBox::setText(const QString& text) {
  // What the user was composing belongs to the state the program now replaces; it must not land in a box once the
  // assignment's handlers have moved the focus.
  if (TextBox* composing = composingBox()) composing->cancelComposition();
  unheldCharacter_ = 0;
  // QLineEdit raises textChanged only for a different text: Change comes for a different text alone.
  QLineEdit::setText(firstCharacters(cp950::heldText(text), maxChars_));
}

void TextBox::setMaxChars(int chars) {
  maxChars_ = chars < 0 ? 0 : chars;
  if (maxChars_ > 0 && characterCount(text()) > maxChars_) setText(text());
}

void TextBox::setBorderless(bool borderless) {
  setFrame(!borderless);
  QPalette p = palette();
  if (borderless) {
    p.setColor(QPalette::Base, Qt::transparent);
  } else {
    p.setColor(QPalette::Base, QApplication::palette(this).color(QPalette::Base));
  }
  setPalette(p);
  setAlignment(borderless ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignVCenter));
}

void TextBox::typeCharacter(char32_t codePoint) { feedCharacter(codePoint); }

bool TextBox::feedCharacter(char32_t codePoint) {
  qint16 code = cp950::keyCode(codePoint);
  keyCharacter_ = codePoint;
  emit KeyPress(code);
  keyCharacter_ = 0;
  if (code == 0) return false;
  applyKey(code, codePoint);
  return true;
}

void TextBox::typeText(const QString& text) {
  const bool keysActed = controlKeysAct_;
  controlKeysAct_ = false;
  // A box of few characters takes no more of a paste than it has room for: in a box of one character, each
  // character would otherwise replace the one before it.
  int room = commitRoom();
  for (char32_t codePoint : text.toUcs4()) {
    if (room == 0) break;
    if (feedCharacter(codePoint) && takesRoom(codePoint)) --room;
  }
  controlKeysAct_ = keysActed;
}

void TextBox::commitText(const QString& text) {
  TextBox* box = this;
  int room = box->commitRoom();
  for (char32_t codePoint : text.toUcs4()) {
    if (room == 0) break;
    // The window's focus, not the application's: a commit can come while the window is not active (minimised),
    // and a focus moved then is the window's alone until it is active again.
    QPointer<QWidget> focusBefore = box->window()->focusWidget();
    const bool keysActed = box->controlKeysAct_;
    box->controlKeysAct_ = false;
    const bool passed = box->feedCharacter(codePoint);
    box->controlKeysAct_ = keysActed;
    QWidget* focusNow = box->window()->focusWidget();
    if (focusNow == focusBefore) {
      // A character that the key filter discarded took no room.
      if (passed && takesRoom(codePoint)) --room;
      continue;
    }
    // The character moved the focus: the rest goes where it went, if that is a box.
    box = qobject_cast<TextBox*>(focusNow);
    if (!box) break;
    room = box->commitRoom();
  }
}

int TextBox::commitRoom() const {
  if (maxChars_ <= 0) return std::numeric_limits<int>::max();
  return std::max(1, maxChars_ - (characterCount(text()) - characterCount(selectedText())));
}

void TextBox::applyKey(qint16 code, char32_t codePoint) {
  if (codePoint < 0x20 || codePoint == kDelete) {
    // A control character that came with a text is no key; a control key that was pressed acts.
    if (controlKeysAct_) actOnControlKey(codePoint);
    return;
  }
  if (isReadOnly()) return;
  if (maxChars_ == 1) {
    // A box of one character holds the character typed last, wherever the caret stands: the user corrects a
    // character by typing the new one, as after the focus selected it.
    selectAll();
  } else if (maxChars_ > 0 && characterCount(text()) - characterCount(selectedText()) + 1 > maxChars_) {
    // A full box refuses the character; the selection counts as replaced by it.
    return;
  }
  unheldCharacter_ = code == cp950::kNoCode ? codePoint : 0;
  const QString character =
      code == cp950::kNoCode ? QStringLiteral("?") : cp950::heldText(QString::fromUcs4(&codePoint, 1));
  insert(character);
}

void TextBox::actOnControlKey(char32_t codePoint) {
  switch (codePoint) {
    case kSelectAll:
      selectAll();
      return;
    case kCopy:
      copy();
      return;
    default:
      break;
  }
  if (isReadOnly()) return;
  switch (codePoint) {
    case kCut:
      cut();
      return;
    case kBackspace:
      backspace();
      return;
    case kPaste:
      typeText(clipboardText());
      return;
    default:
      // Enter, Escape, Tab and the other control codes do nothing in a single-line box.
      break;
  }
}

void TextBox::keyPressEvent(QKeyEvent* event) {
  const QString typed = event->text();
  if (!typed.isEmpty() && typed != QStringLiteral("\x7f")) {
    // A key of several characters is an input method committing through key events.
    if (characterCount(typed) > 1) {
      commitText(typed);
    } else {
      typeCharacter(typed.toUcs4().constFirst());
    }
    event->accept();
    return;
  }
  // Shift+Insert (and a keyboard's own paste key) come without text; what they paste is typed like the user's keys.
  if (event->matches(QKeySequence::Paste) ||
      (event->key() == Qt::Key_Insert && event->modifiers() == Qt::ShiftModifier)) {
    if (!isReadOnly()) typeText(clipboardText());
    event->accept();
    return;
  }
  QLineEdit::keyPressEvent(event);
}

void TextBox::inputMethodEvent(QInputMethodEvent* event) {
  event->accept();
  // A commit that reaches another box than the one showing the composition (a focus moved by the keyboard, which
  // the input method followed) ends the composition shown there.
  TextBox* composing = composingBox();
  if (composing && composing != this) composing->clearComposition();
  const QString commit = event->commitString();
  if (!commit.isEmpty()) {
    clearComposition();
    if (!typingCommit && !endedComposition.isLateCommit(commit)) {
      typingCommit = true;
      commitText(commit);
      typingCommit = false;
    }
  }
  // Once a commit has moved the focus on, what the input method composes next belongs to the box it went to.
  TextBox* target = this;
  if (!commit.isEmpty()) {
    if (auto* focused = qobject_cast<TextBox*>(QApplication::focusWidget())) target = focused;
  }
  target->showComposition(*event);
}

void TextBox::showComposition(const QInputMethodEvent& event) {
  const QString shown = event.preeditString();
  if (shown.isEmpty()) {
    clearComposition();
    return;
  }
  // The box's own line edit never sees the composition: it would take the selection away as soon as the
  // composition starts, raise Change for it, and lose the replaced character when the composition is cancelled.
  endedComposition.text.clear();
  composition_ = shown;
  compositionCursor_ = -1;
  compositionFormats_.clear();
  for (const QInputMethodEvent::Attribute& attribute : event.attributes()) {
    if (attribute.type == QInputMethodEvent::Cursor) compositionCursor_ = attribute.length > 0 ? attribute.start : -1;
    if (attribute.type == QInputMethodEvent::TextFormat) compositionFormats_ << attribute;
  }
  composingBox() = this;
  CompositionWatch::instance().watch(true);
  update();
  // The candidates follow the composition as it grows.
  QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle);
}

void TextBox::clearComposition() {
  if (composingBox() == this) {
    composingBox() = nullptr;
    CompositionWatch::instance().watch(false);
  }
  if (composition_.isEmpty()) return;
  composition_.clear();
  compositionFormats_.clear();
  compositionCursor_ = -1;
  update();
  QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle);
}

void TextBox::endComposition() {
  // A syllable still being spelled (its symbols, no character chosen yet) is no text the user meant to enter.
  if (isSpelling(composition_)) {
    cancelComposition();
  } else {
    commitComposition();
  }
}

void TextBox::commitComposition() {
  // The composition as shown is what the input method would commit. It is told to forget it first: asked to commit
  // instead, it would send the composition again to each box that the commit's characters move the focus to.
  const QString shown = composition_;
  cancelComposition();
  typingCommit = true;
  commitText(shown);
  typingCommit = false;
}

void TextBox::cancelComposition() {
  endedComposition.remember(composition_);
  clearComposition();
  QGuiApplication::inputMethod()->reset();
}

void TextBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (event->reason() == Qt::MouseFocusReason) {
    // The press that gave the focus comes next and would put the caret where it was made, undoing what GotFocus
    // does; GotFocus waits for it (and comes anyway should no press follow).
    gotFocusAfterPress_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (!gotFocusAfterPress_) return;
          gotFocusAfterPress_ = false;
          emit GotFocus();
        },
        Qt::QueuedConnection);
    return;
  }
  emit GotFocus();
}

void TextBox::focusOutEvent(QFocusEvent* event) {
  gotFocusAfterPress_ = false;
  focusingPress_ = false;
  // The composition goes with the focus, except while the window itself is left or a menu is open over it.
  if (event->reason() != Qt::ActiveWindowFocusReason && event->reason() != Qt::PopupFocusReason) clearComposition();
  QLineEdit::focusOutEvent(event);
}

void TextBox::hideEvent(QHideEvent* event) {
  // Hidden by the program, the box drops what was being composed in it. Hidden by the window system (the window
  // minimised), it enters it, as when another window takes the focus: the user has not left the box.
  if (composingBox() == this) {
    if (event->spontaneous()) {
      endComposition();
    } else {
      cancelComposition();
    }
  }
  detail::giveUpFocusWhenHidden(this, event);
  QLineEdit::hideEvent(event);
}

void TextBox::mousePressEvent(QMouseEvent* event) {
  QLineEdit::mousePressEvent(event);
  if (!gotFocusAfterPress_) return;
  gotFocusAfterPress_ = false;
  focusingPress_ = event->button() == Qt::LeftButton;
  emit GotFocus();
}

void TextBox::mouseMoveEvent(QMouseEvent* event) {
  // The press that gave the focus selects nothing by moving: a tremble of the hand would undo GotFocus's selection.
  if (focusingPress_ && (event->buttons() & Qt::LeftButton)) {
    event->accept();
    return;
  }
  QLineEdit::mouseMoveEvent(event);
}

void TextBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) focusingPress_ = false;
  // The middle button pastes the selection of the X11 desktop; it is typed like any paste, not inserted past the
  // key filter.
  if (event->button() == Qt::MiddleButton) {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (clipboard && clipboard->supportsSelection() && !isReadOnly()) {
      deselect();
      setCursorPosition(cursorPositionAt(event->position().toPoint()));
      typeText(clipboardText(QClipboard::Selection));
    }
    event->accept();
    return;
  }
  QLineEdit::mouseReleaseEvent(event);
}

void TextBox::paintEvent(QPaintEvent* event) {
  if (composition_.isEmpty()) {
    QLineEdit::paintEvent(event);
    return;
  }
  paintComposition();
}

namespace {

// The end of what must show beside the cursor: the symbols of a syllable still being spelled after it, which the
// user is typing and reads as one.
int spelledEnd(const QString& shown, int cursor) {
  int end = cursor;
  while (end < shown.size() && isSpelling(shown.mid(end, 1))) ++end;
  return end;
}

// Where the laid-out composition begins: aligned as the box aligns its text while it fits; longer, it scrolls by
// whole characters, beginning with the first one that leaves the cursor and the syllable spelled after it inside
// the box (the cursor alone when both cannot show together).
double compositionLeft(const QTextLayout& layout, const QRect& area, int cursor, Qt::Alignment alignment) {
  const QTextLine line = layout.lineAt(0);
  const double width = line.naturalTextWidth();
  double x = area.left();
  if (width <= area.width()) {
    if (alignment & Qt::AlignHCenter) x += (area.width() - width) / 2;
    if (alignment & Qt::AlignRight) x += area.width() - width;
    return x;
  }
  const double room = area.width() - 2;
  const int end = spelledEnd(layout.text(), cursor);
  const double endX =
      line.cursorToX(end) - line.cursorToX(cursor) <= room ? line.cursorToX(end) : line.cursorToX(cursor);
  int first = 0;
  while (first < cursor && endX - line.cursorToX(first) > room) first = layout.nextCursorPosition(first);
  return x - line.cursorToX(first);
}

}  // namespace

// The composition as the box draws it: the text the box will hold once it is committed, laid out in the face it is
// drawn in, placed in the box, and the input method's cursor in it.
struct TextBox::CompositionView {
  QRect area;
  QTextLayout layout;
  QPointF origin;
  int cursor = 0;
};

void TextBox::layOutComposition(CompositionView& view) const {
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  view.area = style()->subElementRect(QStyle::SE_LineEditContents, &panel, this).marginsRemoved(textMargins());

  // What the box will hold once the composition is committed: its text with the selection replaced by it; in a box
  // of one character, the composition alone.
  QString kept = text();
  int at = cursorPosition();
  if (maxChars_ == 1) {
    kept.clear();
    at = 0;
  } else if (hasSelectedText()) {
    at = selectionStart();
    kept.remove(at, selectedText().size());
  }
  const QString shown = kept.left(at) + composition_ + kept.mid(at);

  // A box too narrow for three characters of its own size (a box of one character) draws the composition smaller,
  // so that the symbols of a syllable read together.
  QFont face = font();
  const int ownPixels = QFontInfo(face).pixelSize();
  const int fitPixels = static_cast<int>(view.area.width() / 3.2);
  if (fitPixels < ownPixels) face.setPixelSize(std::max(8, fitPixels));

  QTextCharFormat underlined;
  underlined.setFontUnderline(true);
  QList<QTextLayout::FormatRange> formats{{at, static_cast<int>(composition_.size()), underlined}};
  for (const QInputMethodEvent::Attribute& attribute : compositionFormats_) {
    QTextCharFormat format = attribute.value.value<QTextFormat>().toCharFormat();
    format.setFontUnderline(true);
    formats.append({at + attribute.start, attribute.length, format});
  }

  view.layout.setText(shown);
  view.layout.setFont(face);
  view.layout.setFormats(formats);
  view.layout.beginLayout();
  QTextLine line = view.layout.createLine();
  line.setLineWidth(1e6);
  view.layout.endLayout();

  view.cursor = at + (compositionCursor_ >= 0 ? std::min<int>(compositionCursor_, composition_.size())
                                              : static_cast<int>(composition_.size()));
  const double x = compositionLeft(view.layout, view.area, view.cursor, alignment());
  const double y = view.area.top() + (view.area.height() - line.height()) / 2;
  view.origin = QPointF(std::round(x), std::round(y));
}

void TextBox::paintComposition() {
  QPainter painter(this);
  QStyleOptionFrame panel;
  initStyleOption(&panel);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, this);
  CompositionView view;
  layOutComposition(view);
  painter.setClipRect(view.area);
  painter.setPen(palette().color(QPalette::Text));
  view.layout.draw(&painter, view.origin);
  if (compositionCursor_ >= 0 && hasFocus()) view.layout.drawCursor(&painter, view.origin, view.cursor);
}

QVariant TextBox::inputMethodQuery(Qt::InputMethodQuery query) const {
  // The input method opens its candidates under the cursor: the composition's, where the box draws it, not the
  // cursor of the text the composition stands in for.
  if (!composition_.isEmpty() && (query == Qt::ImCursorRectangle || query == Qt::ImAnchorRectangle)) {
    CompositionView view;
    layOutComposition(view);
    const QTextLine line = view.layout.lineAt(0);
    const int x =
        std::clamp(qRound(view.origin.x() + line.cursorToX(view.cursor)), view.area.left(), view.area.right());
    return QRect(x, qRound(view.origin.y()), 1, qRound(line.height()));
  }
  return QLineEdit::inputMethodQuery(query);
}

void TextBox::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  // The standard menu's actions have no names; its paste action is known by the text QLineEdit gives it.
  const QString pasteText = QLineEdit::tr("&Paste");
  for (QAction* action : menu->actions()) {
    if (action->text() != pasteText && !action->text().startsWith(pasteText + QLatin1Char('\t'))) continue;
    action->setObjectName(QStringLiteral("edit-paste"));
    action->disconnect(this);
    connect(action, &QAction::triggered, this, [this] { typeText(clipboardText()); });
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
  event->accept();
}

void TextBox::dragEnterEvent(QDragEnterEvent* event) { QLineEdit::dragEnterEvent(event); }

void TextBox::dropEvent(QDropEvent* event) {
  if (isReadOnly() || !event->mimeData()->hasText()) {
    event->ignore();
    return;
  }
  // Ends the drag's cursor display, then types the dropped text where it was dropped.
  QDragLeaveEvent leave;
  QLineEdit::dragLeaveEvent(&leave);
  setCursorPosition(cursorPositionAt(event->position().toPoint()));
  typeText(event->mimeData()->text());
  event->setDropAction(Qt::CopyAction);
  event->accept();
}

MultiLineTextBox::MultiLineTextBox(QWidget* container, const QString& name, int index, const Place& place)
    : QPlainTextEdit(container), DesignControl(this, name, index, place) {
  viewport()->setMouseTracking(true);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // The document also reports changes of format; Change is for changes of the text alone.
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    const QString now = toPlainText();
    if (now == shownText_) return;
    shownText_ = now;
    emit Change();
  });
}

void MultiLineTextBox::hideEvent(QHideEvent* event) {
  detail::giveUpFocusWhenHidden(this, event);
  QPlainTextEdit::hideEvent(event);
}

bool MultiLineTextBox::canInsertFromMimeData(const QMimeData* source) const { return source && source->hasText(); }

void MultiLineTextBox::insertFromMimeData(const QMimeData* source) {
  // Qt's own insertion reads the first of the data's formats before it looks at them: the X clipboard with no owner
  // hands out data without any, and the paste would end the program. The plain text is all this box takes.
  if (!source || !source->hasText() || isReadOnly()) return;
  insertPlainText(source->text());
}

QString MultiLineTextBox::Text() const {
  QString text = toPlainText();
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  return text;
}

void MultiLineTextBox::setText(const QString& text) {
  QString plain = text;
  plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  plain.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  if (plain == toPlainText()) return;
  setPlainText(plain);
}

}  // namespace tk
