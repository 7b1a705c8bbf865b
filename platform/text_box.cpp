#include "platform/text_box.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPalette>

#include "platform/codepage950.h"

namespace tk {
namespace {

// Control codes a box acts on when its key filter lets them pass.
constexpr char32_t kSelectAll = 1;  // Ctrl+A
constexpr char32_t kCopy = 3;       // Ctrl+C
constexpr char32_t kBackspace = 8;  // Backspace
constexpr char32_t kPaste = 22;     // Ctrl+V
constexpr char32_t kCut = 24;       // Ctrl+X
constexpr char32_t kDelete = 0x7f;  // the Delete key's text: a key without a character of its own

// Characters, not UTF-16 units: a character outside the Basic Multilingual Plane counts once.
int characterCount(const QString& text) { return static_cast<int>(text.toUcs4().size()); }

QString firstCharacters(const QString& text, int count) {
  const QList<uint> all = text.toUcs4();
  if (count <= 0 || all.size() <= count) return text;
  return QString::fromUcs4(reinterpret_cast<const char32_t*>(all.constData()), count);
}

QString clipboardText() {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  return clipboard ? clipboard->text() : QString();
}

}  // namespace

TextBox::TextBox(QWidget* container, const QString& name, int index, const Place& place)
    : QLineEdit(container), DesignControl(this, name, index, place) {
  connect(this, &QLineEdit::textChanged, this, &TextBox::Change);
}

void TextBox::setText(const QString& text) {
  // QLineEdit raises textChanged only for a different text, which gives the design's rule for Change.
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

void TextBox::typeCharacter(char32_t codePoint) {
  qint16 code = cp950::keyCode(codePoint);
  emit KeyPress(code);
  if (code != 0) applyKey(code, codePoint);
}

void TextBox::typeText(const QString& text) {
  const bool keysActed = controlKeysAct_;
  controlKeysAct_ = false;
  for (char32_t codePoint : text.toUcs4()) typeCharacter(codePoint);
  controlKeysAct_ = keysActed;
}

void TextBox::applyKey(qint16 code, char32_t codePoint) {
  if (codePoint < 0x20 || codePoint == kDelete) {
    // A control character that came with a text is no key; a control key that was pressed acts.
    if (controlKeysAct_) actOnControlKey(codePoint);
    return;
  }
  if (isReadOnly()) return;
  // A full box refuses the character; the selection counts as replaced by it.
  if (maxChars_ > 0 && characterCount(text()) - characterCount(selectedText()) + 1 > maxChars_) return;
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
    for (char32_t codePoint : typed.toUcs4()) typeCharacter(codePoint);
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
  const QString commit = event->commitString();
  if (!commit.isEmpty()) {
    // The composition ends before its characters go through the key filter one by one.
    QInputMethodEvent endComposition;
    QLineEdit::inputMethodEvent(&endComposition);
    typeText(commit);
  }
  QInputMethodEvent composing(event->preeditString(), event->attributes());
  QLineEdit::inputMethodEvent(&composing);
  event->accept();
}

void TextBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  emit GotFocus();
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
