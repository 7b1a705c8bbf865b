#pragma once
// 姓名分析窗: the name section: the sex choice, the entry area with the four name boxes and the five grids, the
// user's own characters, and the four judgment buttons with their cover and marker.
//
// The handlers live in three files: name_panel.cpp (the section, the sex choice, the hovers), name_entry.cpp (the
// entry area, the lookup and the grids) and own_characters.cpp (the panel of the user's own characters).
#include <array>
#include <vector>

#include "platform/buttons.h"
#include "platform/image.h"
#include "platform/label.h"
#include "platform/picture_panel.h"
#include "platform/text_box.h"

namespace tk {

class 主視窗;
struct CharacterRow;

class NamePanel : public PicturePanel {
  Q_OBJECT

 public:
  explicit NamePanel(主視窗* window);

  // Hides the marker, the four judgment panels and the settings panel.
  void 收起判斷窗();
  // Hides the marker and the four judgment panels: what 收起判斷窗 and the menu's choice of a section put away here.
  void hideJudgments();
  // Hides the marker alone (the settings panel's exit).
  void hideMarker();
  // The first steps of every judgment button: the settings panel hidden, the judgment buttons and the menu's
  // settings button back to their normal pictures, the marker moved over the clicked button and shown.
  void 重設判斷鈕(const Image* clicked);
  // A judgment panel, as it is made, takes its place in the row of the button that opens it.
  void addJudgmentPanel(const Image* button, PicturePanel* panel);

  // Picture stores: hidden images whose pictures the buttons copy. The judgment buttons' own (選一黑 … 選四紅) are
  // in their rows.
  Image* 男圖暗 = nullptr;
  Image* 男圖亮 = nullptr;
  Image* 女圖暗 = nullptr;
  Image* 女圖亮 = nullptr;
  Image* 新增圖黑 = nullptr;
  Image* 新增圖紅 = nullptr;
  Image* 說明圖黑 = nullptr;  // the menu's 說明設定 reads these two
  Image* 說明圖紅 = nullptr;

  // The section's controls, back to front.
  std::array<Image*, 2> 男女選項{};
  Image* 新增功能 = nullptr;
  // The judgment buttons by their design names, top to bottom: the buttons of the rows of judgmentButtons_.
  Image* 性格之判斷 = nullptr;
  Image* 理數之判斷 = nullptr;
  Image* 三才之判斷 = nullptr;
  Image* 數理靈動紐 = nullptr;
  Image* 關閉功能 = nullptr;  // 關閉功能(0)
  Image* 男女選框 = nullptr;
  Image* 查詢外框 = nullptr;
  std::array<OptionButton*, 2> 性別{};
  PicturePanel* 姓名分析 = nullptr;
  PicturePanel* 自訂文字 = nullptr;
  PicturePanel* 遮掩二 = nullptr;

  // The entry area 姓名分析.
  std::array<Label*, 8> 標示{};
  std::array<Label*, 6> Label1{};  // (5) the grey shadow beneath (1), the notice on simplified characters
  std::array<Label*, 4> 五行{};
  std::array<Label*, 4> 筆劃{};
  std::array<Label*, 4> 陰陽{};
  Label* 天格 = nullptr;
  Label* 人格 = nullptr;
  Label* 地格 = nullptr;
  Label* 總格 = nullptr;
  Label* 外格 = nullptr;
  Label* 天陰陽 = nullptr;
  Label* 人陰陽 = nullptr;
  Label* 地陰陽 = nullptr;
  Label* 總陰陽 = nullptr;
  Label* 外陰陽 = nullptr;
  Label* 天三才 = nullptr;
  Label* 人三才 = nullptr;
  Label* 地三才 = nullptr;
  Label* 總三才 = nullptr;
  Label* 外三才 = nullptr;
  std::array<TextBox*, 4> 字{};

  // The user's own characters, 自訂文字.
  Image* Image1 = nullptr;
  ComboBox* 新筆劃 = nullptr;
  std::array<OptionButton*, 5> 新屬性{};
  CommandButton* 新增儲存 = nullptr;
  TextBox* 新增字 = nullptr;

 private:
  // name_panel.cpp
  void createSection();
  // The red frame, its corner squares and the divider of the sex column.
  void createDecoration();
  void createStores();
  void createButtons();
  // The rings around the chosen sex and the judgment shown, above the buttons they surround.
  void createRings();
  void 男女選項_Click(int index);
  void 性別_Click(int index);
  void 男女選項_MouseMove(int index);
  // The MouseMove of the judgment button of the row: 性格之判斷, 理數之判斷, 三才之判斷 or 數理靈動紐.
  void judgmentButton_MouseMove(std::size_t row);
  void 新增功能_MouseMove();
  void 姓名分析窗_MouseMove();
  // The judgment buttons back to their normal pictures, top to bottom.
  void restoreJudgmentButtons();

  // name_entry.cpp
  void createEntryArea();
  // The frames of the boxes, the brackets that tie them to their grids, the red divider.
  void createEntryDrawing();
  // The headings, and the labels of the boxes and of the grids.
  void createEntryLabels();
  void 字_Change(int index);
  void 字_KeyPress(int index, qint16& keyAscii);
  void 字_GotFocus(int index);
  bool 字庫載入檢查();
  // Shows the strokes, element and yin/yang of the character's row and moves the focus on; false when the row's
  // stroke text is no number (the handling of the change ends then).
  bool showCharacter(int index, const CharacterRow& found);
  // The message of "查無此字" for the text of the box.
  QString notFoundMessage(int index) const;
  // The five grids from the box labels as they stand, with their yin/yang and elements: the routines 天格陰陽 …
  // 外格陰陽 and 天格三才 … 外格三才 are a row each of its table.
  void writeGrids();

  // own_characters.cpp
  void createOwnCharacters();
  void 新增功能_Click();
  void 新增儲存檢查();
  void 新筆劃_Click();
  void 新增字_Change();
  void 新增字_KeyPress(qint16& keyAscii);
  void 新增儲存_Click();
  // The duplicate check's refusal of a character that the table holds: the message, the box emptied, the save
  // disabled.
  void refuseDuplicate(const QString& character);

  // The family of the judgment buttons, one row per button, top to bottom: the button (also a member by its design
  // name above), its normal and hover picture stores, and the panel it opens, once that is made. The marker rings
  // a button from a fixed distance above it, so a row needs no place of its own for the marker.
  struct JudgmentButton {
    Image* button = nullptr;
    const Image* normal = nullptr;
    const Image* hover = nullptr;
    PicturePanel* panel = nullptr;
  };
  std::vector<JudgmentButton> judgmentButtons_;

  主視窗* window_;
};

}  // namespace tk
