#pragma once
// Text boxes. They hold only text of code page 950: a character it cannot represent is held as "?", and a box of
// at most N characters never holds more, nor half of a surrogate pair.
//
// Every character that reaches a single-line box by the user's hand (typed, committed by an input method, pasted
// by Shift+Insert or the context menu, dropped) goes through KeyPress first, one character at a time, with its
// signed 16-bit code page 950 code (cp950::keyCode; a character outside code page 950 comes with cp950::kNoCode,
// negative as a double-byte code is); a handler may set the code to 0 to discard it, and can tell which character
// the code stands for by keyCharacter. Keys without a character
// (Delete, arrows, Home, End) do not go through KeyPress. Control keys come with their codes (Backspace 8, Tab 9,
// Enter 13, Escape 27, Ctrl+A 1, Ctrl+V 22, …); a control key that passes does what the box does with it
// (Backspace deletes), the others do nothing.
//
// The characters of one input-method commit are typed as keys are, each into the box that has the focus at that
// moment: a handler that moves the focus on after a character sends the next one to the next box. A box that keeps
// the focus is offered no more characters of one commit than it has room for (at least one; a character that its
// KeyPress discards takes no room); the rest is dropped.
//
// A box of one character takes a character that passes KeyPress in place of the one it holds, wherever the caret
// stands.
//
// A composition that is not yet committed is only shown, never held: it is drawn in the box, underlined, where the
// commit would put it, and the box's text, selection and Change stay as they were until the commit. Cancelling it
// (Escape) leaves the box as it was. A pending composition is committed into its own box before a click moves the
// focus elsewhere (a syllable still spelled in Zhuyin symbols is cancelled then), and cancelled when the program
// sets a box's text or the box is hidden. A hidden box gives up the focus.
//
// A click that gives a box the focus raises GotFocus once the press has placed the caret, so that what GotFocus does
// (selecting the text) is what the click leaves.
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/control.h"

namespace tk {

class TextBox : public QLineEdit, public DesignControl {
  Q_OBJECT
  Q_PROPERTY(QString Tag READ Tag WRITE setTag)
  Q_PROPERTY(int Left READ Left WRITE setLeft)
  Q_PROPERTY(int Top READ Top WRITE setTop)
  Q_PROPERTY(int Width READ Width WRITE setWidth)
  Q_PROPERTY(int Height READ Height WRITE setHeight)
  Q_PROPERTY(QString Text READ Text WRITE setText)

 public:
  TextBox(QWidget* container, const QString& name, int index, const Place& place);

  QString Text() const { return text(); }
  // Stores the text as the box holds it (code page 950, at most MaxLength characters). A different text raises
  // Change at once, nested in the caller; the same text raises nothing.
  void setText(const QString& text);

  // At most this many characters; 0 for no limit.
  void setMaxChars(int chars);
  int maxChars() const { return maxChars_; }

  // No frame, transparent to the container's colour, text centred: the look of the name boxes.
  void setBorderless(bool borderless);

  // Feeds one character as if typed: KeyPress first, then, if the code is still non-zero, the box takes it.
  void typeCharacter(char32_t codePoint);
  // Feeds each character of the text in turn, as typeCharacter does (paste, drop).
  void typeText(const QString& text);
  // Feeds the characters of an input-method commit as keys come: each to the box that has the focus then.
  void commitText(const QString& text);

  // The composition shown in the box, empty when none is pending.
  QString composition() const { return composition_; }

  // While a composition is shown, the cursor rectangle is the composition's cursor where the box draws it.
  QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

  // While KeyPress is raised for a character, the character the key code stands for, also one that code page 950
  // cannot hold (its code is cp950::kNoCode); 0 outside KeyPress.
  char32_t keyCharacter() const { return keyCharacter_; }

  // The character that the box holds as "?", when the user typed one that code page 950 cannot hold; 0 otherwise.
  char32_t unheldCharacter() const { return unheldCharacter_; }

 signals:
  void Change();
  void KeyPress(qint16& keyAscii);
  void GotFocus();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  // KeyPress, then the box takes the character; false when KeyPress discarded it.
  bool feedCharacter(char32_t codePoint);
  void applyKey(qint16 code, char32_t codePoint);
  void actOnControlKey(char32_t codePoint);
  // How many characters of one commit the box takes while it keeps the focus: its room, at least one.
  int commitRoom() const;

  friend class CompositionWatch;
  void showComposition(const QInputMethodEvent& event);
  void clearComposition();
  // Ends the pending composition as the focus leaves the box: a syllable still spelled in Zhuyin symbols is
  // cancelled, characters are committed.
  void endComposition();
  // Ends the pending composition by typing it into the box; the input method is told to forget it.
  void commitComposition();
  // Ends the pending composition without a trace.
  void cancelComposition();
  struct CompositionView;
  void layOutComposition(CompositionView& view) const;
  void paintComposition();

  int maxChars_ = 0;
  char32_t keyCharacter_ = 0;
  char32_t unheldCharacter_ = 0;
  // False while a text is fed in (paste, drop, commit): its control characters are no keys, so a pasted Ctrl+V
  // character cannot paste again, nor a pasted Ctrl+A select.
  bool controlKeysAct_ = true;
  // The focus came with a press that this box has not handled yet; GotFocus waits for it.
  bool gotFocusAfterPress_ = false;
  // The left button that gave the focus is still down: its moves select nothing.
  bool focusingPress_ = false;
  // The composition the input method shows, its cursor (-1 when hidden) and its formats, relative to it.
  QString composition_;
  int compositionCursor_ = -1;
  QList<QInputMethodEvent::Attribute> compositionFormats_;
};

// A multi-line text box with a vertical scroll bar; its Text holds lines joined by CR LF. A paste (Ctrl+V,
// Shift+Insert, the middle button, the context menu) and a drop insert the plain text of what they bring, and
// nothing when it holds no text.
class MultiLineTextBox : public QPlainTextEdit, public DesignControl {
  Q_OBJECT
  Q_PROPERTY(QString Tag READ Tag WRITE setTag)
  Q_PROPERTY(int Left READ Left WRITE setLeft)
  Q_PROPERTY(int Top READ Top WRITE setTop)
  Q_PROPERTY(int Width READ Width WRITE setWidth)
  Q_PROPERTY(int Height READ Height WRITE setHeight)
  Q_PROPERTY(QString Text READ Text WRITE setText)

 public:
  MultiLineTextBox(QWidget* container, const QString& name, int index, const Place& place);

  QString Text() const;
  // A different text raises Change at once; the same text raises nothing.
  void setText(const QString& text);

 signals:
  void Change();

 protected:
  void hideEvent(QHideEvent* event) override;
  bool canInsertFromMimeData(const QMimeData* source) const override;
  void insertFromMimeData(const QMimeData* source) override;

 private:
  QString shownText_;  // the text last announced by Change
};

}  // namespace tk
