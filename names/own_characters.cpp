// The panel 自訂文字: the user adds a character that the built-in table lacks, with its strokes and element.
#include <QDir>

#include "app/main_window.h"
#include "dictionary/record_file.h"
#include "names/name_panel.h"
#include "names/tables/grids.h"
#include "names/tables/name_characters.h"
#include "platform/builders.h"

namespace tk {

namespace {

const QString kNoStrokes = QStringLiteral("筆劃");

struct Message {
  QString title;
  QString text;
};

// The message of a save that did not happen: what was not saved, why, and what the user can do about it.
Message saveFailure(RecordWriteResult result, const RecordFileState& state, const QString& 程式資料夾,
                    const QString& character) {
  const QString file = QDir::toNativeSeparators(自訂記錄檔路徑(程式資料夾));
  const QString notSaved = QStringLiteral("「%1」字沒有儲存。").arg(character);
  switch (result) {
    case RecordWriteResult::TableFull:
      return {QStringLiteral("字庫已滿"), QStringLiteral("自訂文字最多可存 %1 個，現已存滿，無法再新增。\r\n")
                                                  .arg(CharacterTable::kRows - CharacterTable::kBuiltInRows) +
                                              notSaved};
    case RecordWriteResult::FileFull:
      // Saving again cannot help here, nor can room on the disk: start-up reads no further than this size.
      return {QStringLiteral("記錄檔案已滿"), QStringLiteral("記錄檔案 %1 已達 %2 MB 的大小上限，無法再加入記錄。\r\n")
                                                      .arg(file)
                                                      .arg(kMaxRecordFileBytes / (1024 * 1024)) +
                                                  notSaved};
    case RecordWriteResult::RefusedField:
      return {QStringLiteral("儲存失敗"), QStringLiteral("「%1」字無法寫入記錄檔案，沒有儲存。").arg(character)};
    default:
      break;
  }
  QString text = QStringLiteral("無法寫入記錄檔案 %1\r\n").arg(file) + notSaved + QStringLiteral("\r\n");
  if (state.untrusted) {
    text += QStringLiteral(
        "記錄檔案內可能留有一行不完整的記錄，且已無法確定它的位置。為免下次啟動時讀錯記錄，本次執行期間不再儲存自訂"
        "文字。");
  } else {
    text += QStringLiteral("請確認「記錄資料」資料夾存在、磁碟可以寫入，然後重新儲存。");
    if (state.leftover) text += QStringLiteral("\r\n記錄檔案的最後可能留有一行不完整的記錄，下次儲存時會先把它去除。");
  }
  return {QStringLiteral("儲存失敗"), text};
}

}  // namespace

void NamePanel::createOwnCharacters() {
  PicturePanel* panel = 自訂文字;

  Image1 = makeImage(panel, QStringLiteral("Image1"), -1, {360, 360, 2190, 4110}, QStringLiteral("自訂文字.Image1"));
  new Shape(panel, QStringLiteral("Shape3"), 4, {3600, 465, 1020, 1005},
            {.borderWidth = 2, .borderColor = palette::kText});

  新筆劃 = makeComboBox(panel, QStringLiteral("新筆劃"), -1, {3600, 1920, 1095, 435}, designFont(新細明體, 15.75));
  for (int n = 1; n <= kMaxUserStrokes; ++n) 新筆劃->addItem(strokeItemText(n));
  新筆劃->setText(kNoStrokes);
  新筆劃->setTag(QStringLiteral("0"));
  connect(新筆劃, &ComboBox::Click, this, &NamePanel::新筆劃_Click);

  const struct {
    int left, top;
    const char16_t* caption;
  } elements[] = {
      {3120, 2640, u"木"}, {3840, 2640, u"火"}, {4560, 2640, u"土"}, {3480, 3120, u"金"}, {4200, 3120, u"水"}};
  for (int i = 0; i < 5; ++i) {
    新屬性[i] = makeOptionButton(panel, QStringLiteral("新屬性"), i,
                                 {double(elements[i].left), double(elements[i].top), 615, 255},
                                 designFont(新細明體, 12, FontWeight::Bold), QString::fromUtf16(elements[i].caption));
    新屬性[i]->setBackColor(palette::kPanelYellow);
  }

  新增儲存 = makeCommandButton(panel, QStringLiteral("新增儲存"), -1, {3600, 3720, 1215, 495},
                               designFont(新細明體, 9.75), QStringLiteral("新增儲存"));
  新增儲存->setEnabled(false);
  connect(新增儲存, &CommandButton::Click, this, &NamePanel::新增儲存_Click);

  新增字 = makeTextBox(panel, QStringLiteral("新增字"), -1, {3615, 480, 975, 960}, designFont(標楷體, 48), 1);
  新增字->setBorderless(true);
  connect(新增字, &TextBox::Change, this, &NamePanel::新增字_Change);
  connect(新增字, &TextBox::KeyPress, this, &NamePanel::新增字_KeyPress);
}

void NamePanel::新增功能_Click() {
  收起判斷窗();
  性別[0]->setValue(false);
  性別[1]->setValue(false);
  自訂文字->show();
  遮掩二->show();
  姓名分析->hide();
  男女選框->setTop(2880);
  男女選框->show();
  // The character to add is what the user types next.
  新增字->setFocus(Qt::OtherFocusReason);
}

void NamePanel::新增儲存檢查() {
  // Only a count chosen from the list can be saved; the box must hold a character, not "?" (a character outside
  // code page 950) nor a blank.
  const QString text = 新增字->Text();
  const bool character = !text.isEmpty() && text != QStringLiteral("?") && text != QStringLiteral(" ");
  新增儲存->setEnabled(character && strokeItemNumber(新筆劃->Text()).has_value());
}

void NamePanel::新筆劃_Click() {
  新筆劃->setTag(QStringLiteral("0"));
  if (const std::optional<int> strokes = strokeItemNumber(新筆劃->Text())) 新筆劃->setTag(QString::number(*strokes));
  新增儲存檢查();
}

void NamePanel::新增字_Change() {
  新增儲存檢查();
  const QString text = 新增字->Text();
  if (text.isEmpty()) return;
  if (window_->字庫.lookup(text)) refuseDuplicate(text);
}

void NamePanel::新增字_KeyPress(qint16& keyAscii) {
  // Only characters a name can hold reach the box (they come with negative codes, as every double-byte key does),
  // and the editing keys.
  const bool character = keyAscii < 0 && isNameCharacter(新增字->keyCharacter());
  const bool passes = character || keyAscii == 0 || keyAscii == 13 || keyAscii == 8 || keyAscii == 9 || keyAscii == 27;
  if (!passes) keyAscii = 0;
}

void NamePanel::新增儲存_Click() {
  const std::optional<int> strokes = strokeItemNumber(新筆劃->Text());
  if (!strokes) return;  // the button is disabled without a count

  static const QString kElements[] = {QStringLiteral("木"), QStringLiteral("火"), QStringLiteral("土"),
                                      QStringLiteral("金"), QStringLiteral("水")};
  QString element;
  for (int i = 0; i < 5; ++i) {
    if (新屬性[i]->Value()) {
      element = kElements[i];
      break;
    }
  }
  const CharacterRow record{新增字->Text(), QString::number(*strokes), element};
  const Services& services = window_->services();

  // The save judges the table as the next start will read it, and appends the row only once the file holds the
  // record, so the table never shows a character that the next start would not have.
  const RecordWriteResult result =
      寫入自訂記錄(window_->字庫, window_->recordFileState, services.programFolder, record);
  if (result == RecordWriteResult::Duplicate) {
    refuseDuplicate(record.文字);  // somebody else saved it since the file was read
    return;
  }
  if (result != RecordWriteResult::Written) {
    const Message message = saveFailure(result, window_->recordFileState, services.programFolder, record.文字);
    services.messageBox->critical(window_, message.title, message.text);
    return;
  }

  新筆劃->setText(kNoStrokes);
  新增字->setText(QString());  // its nested Change disables the save
  for (OptionButton* option : 新屬性) option->setValue(false);
}

void NamePanel::refuseDuplicate(const QString& character) {
  window_->services().messageBox->critical(
      window_, QStringLiteral("重複提示"),
      QStringLiteral("程式內或記錄檔案內，已經有此 [") + character + QStringLiteral("] 字，無法新增"));
  新增字->setText(QString());  // its nested Change disables the save and ends at the empty text
  新增儲存->setEnabled(false);
}

}  // namespace tk
