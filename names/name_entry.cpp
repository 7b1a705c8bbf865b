// The entry area 姓名分析: the four name boxes, the lookup of their characters and the five grids.
#include "app/main_window.h"
#include "names/name_panel.h"
#include "names/tables/grids.h"
#include "names/tables/name_characters.h"
#include "platform/builders.h"
#include "platform/simplified_form.h"

namespace tk {

namespace {

// Writes a grid's caption: its number, or empty when its condition failed.
void writeGrid(Label* grid, const std::optional<double>& number) {
  grid->setCaption(number ? numberCaption(*number) : QString());
}

// One grid's yin/yang routine: writes nothing when the grid caption is not a number.
void applyYinYang(const Label* grid, Label* target) {
  const QString yinYang = 尾數陰陽(grid->Caption());
  if (!yinYang.isEmpty()) target->setCaption(yinYang);
}

// One grid's element routine: writes the element of the caption's last digit.
void applyElement(const Label* grid, Label* target) {
  const QString element = 尾數五行(grid->Caption());
  if (!element.isEmpty()) target->setCaption(element);
}

}  // namespace

void NamePanel::createEntryArea() {
  createEntryDrawing();
  createEntryLabels();
  // The notice on simplified characters: a dark grey copy beneath, the red text 15 twips down and to the right.
  const QString notice = QStringLiteral("不支援簡體字");
  const QFont noticeFont = designFont(新細明體, 12, FontWeight::Bold);
  Label1[5] = makeLabel(姓名分析, QStringLiteral("Label1"), 5, {3960, 4560, 15, 15}, noticeFont, notice,
                        {.foreColor = palette::kDarkGrey});
  Label1[1] = makeLabel(姓名分析, QStringLiteral("Label1"), 1, {3975, 4575, 15, 15}, noticeFont, notice,
                        {.foreColor = palette::kDesignRed});

  // The name boxes lie above the labels.
  for (int i = 0; i < 4; ++i) {
    字[i] =
        makeTextBox(姓名分析, QStringLiteral("字"), i, {1080, 120.0 + 1080 * i, 975, 930}, designFont(標楷體, 48), 1);
    字[i]->setBorderless(true);
    if (i == 0) 字[i]->setText(佔位字);  // before the handlers are connected: start-up runs no name entry
    connect(字[i], &TextBox::Change, this, [this, i] { 字_Change(i); });
    connect(字[i], &TextBox::KeyPress, this, [this, i](qint16& keyAscii) { 字_KeyPress(i, keyAscii); });
    connect(字[i], &TextBox::GotFocus, this, [this, i] { 字_GotFocus(i); });
  }
}

void NamePanel::createEntryDrawing() {
  PicturePanel* area = 姓名分析;
  // The static drawing of the area: a frame around each box, the brackets that tie the boxes to their grids, and
  // the red divider on the right.
  for (int i = 0; i < 4; ++i) {
    new Shape(area, QStringLiteral("Shape3"), i, {1065, 105.0 + 1080 * i, 1020, 975},
              {.borderWidth = 2, .borderColor = palette::kText});
  }
  const struct {
    double x1, y1, x2, y2;
  } brackets[] = {{2520, 600, 2880, 600},   {2520, 1680, 2880, 1680}, {2520, 2760, 2880, 2760},
                  {2520, 3840, 2880, 3840}, {2880, 600, 2880, 3840},  {600, 600, 960, 600},
                  {600, 3840, 960, 3840},   {600, 600, 600, 3840},    {600, 4440, 2880, 4440}};
  for (int i = 0; i < 9; ++i) {
    const auto& b = brackets[i];
    new Line(area, QStringLiteral("Line1"), i, b.x1, b.y1, b.x2, b.y2, 2, palette::kText);
  }
  new Line(area, QStringLiteral("主切線"), 1, 5880, 0, 5880, 4920, 3, palette::kDesignRed);
}

void NamePanel::createEntryLabels() {
  PicturePanel* area = 姓名分析;
  const QFont font = designFont(新細明體, 12);
  const LabelLook centred{.alignment = Qt::AlignHCenter | Qt::AlignTop};

  // Headings.
  const struct {
    int index, left, top;
    const char16_t* caption;
  } headings[] = {{0, 0, 1920, u"外格"},    {1, 3000, 1080, u"天格"}, {2, 3000, 2160, u"人格"},
                  {3, 3000, 3240, u"地格"}, {4, 1080, 4560, u"總格"}, {5, 3480, 600, u"數理"},
                  {6, 4200, 600, u"陰陽"},  {7, 4920, 600, u"三才"}};
  for (const auto& h : headings) {
    標示[h.index] = makeLabel(area, QStringLiteral("標示"), h.index, {double(h.left), double(h.top), 15, 15}, font,
                              QString::fromUtf16(h.caption));
  }

  // The labels of each box: element, strokes, yin/yang; at start those of the 佔位字 in the first box.
  for (int i = 0; i < 4; ++i) {
    const double row = 1080.0 * i;
    五行[i] = makeLabel(area, QStringLiteral("五行"), i, {2250, 240 + row, 15, 15}, font, QString(), centred);
    筆劃[i] = makeLabel(area, QStringLiteral("筆劃"), i, {i == 0 ? 2235.0 : 2265.0, 480 + row, 15, 15}, font,
                        i == 0 ? QStringLiteral("1") : QString(), centred);
    陰陽[i] = makeLabel(area, QStringLiteral("陰陽"), i, {i == 0 ? 2160.0 : 2250.0, 720 + row, 15, 15}, font,
                        i == 0 ? QStringLiteral("陽") : QString(), centred);
  }

  // The grids: number, yin/yang, element. The 總格 row reads left to right and is not centred.
  const auto grid = [&](const QString& name, double left, double top, bool isCentred) {
    return makeLabel(area, name, -1, {left, top, 15, 15}, font, QString(), isCentred ? centred : LabelLook{});
  };
  天格 = grid(QStringLiteral("天格"), 3720, 1080, true);
  天陰陽 = grid(QStringLiteral("天陰陽"), 4380, 1080, true);
  天三才 = grid(QStringLiteral("天三才"), 5100, 1080, true);
  人格 = grid(QStringLiteral("人格"), 3720, 2160, true);
  人陰陽 = grid(QStringLiteral("人陰陽"), 4380, 2160, true);
  人三才 = grid(QStringLiteral("人三才"), 5100, 2160, true);
  地格 = grid(QStringLiteral("地格"), 3720, 3240, true);
  地陰陽 = grid(QStringLiteral("地陰陽"), 4380, 3240, true);
  地三才 = grid(QStringLiteral("地三才"), 5100, 3240, true);
  總格 = grid(QStringLiteral("總格"), 1680, 4560, false);
  總陰陽 = grid(QStringLiteral("總陰陽"), 2040, 4560, false);
  總三才 = grid(QStringLiteral("總三才"), 2400, 4560, false);
  外格 = grid(QStringLiteral("外格"), 210, 2220, true);
  外陰陽 = grid(QStringLiteral("外陰陽"), 210, 2520, true);
  外三才 = grid(QStringLiteral("外三才"), 210, 2820, true);
}

bool NamePanel::字庫載入檢查() {
  if (window_->字庫.isLoaded()) return true;
  window_->services().messageBox->critical(
      window_, QStringLiteral("字庫載入中"),
      QStringLiteral("字庫尚未完成載入 請稍等 10秒 後再輸入文字，若重複出現此提示請重新執行程式"));
  載入全部字庫(window_->字庫, window_->recordFileState, window_->services().programFolder);
  return false;
}

void NamePanel::字_Change(int index) {
  if (!字庫載入檢查()) return;

  五行[index]->setCaption(QString());
  筆劃[index]->setCaption(QString());
  陰陽[index]->setCaption(QString());

  const QString text = 字[index]->Text();
  if (!text.isEmpty()) {
    const std::optional<int> match = window_->字庫.lookup(text);
    if (!match) {
      // The box's labels stay empty, and the grids are those of an empty box: none keeps a number of the
      // character the box held before.
      writeGrids();
      window_->services().messageBox->critical(window_, QStringLiteral("查無此字"), notFoundMessage(index));
      return;
    }
    if (!showCharacter(index, window_->字庫.row(*match))) return;
  }

  writeGrids();
  if (!字[1]->Text().isEmpty() && !字[2]->Text().isEmpty()) 遮掩二->hide();
}

bool NamePanel::showCharacter(int index, const CharacterRow& found) {
  筆劃[index]->setCaption(found.筆劃數);
  五行[index]->setCaption(found.五行屬性);
  if (!isStrokeNumber(筆劃[index]->Caption())) return false;
  陰陽[index]->setCaption(尾數陰陽(筆劃[index]->Caption()));
  // The next box takes the focus only when it can: while the user's own characters fill the middle, the entry
  // area is hidden and a sex click's reset still runs here.
  if (index < 3) {
    TextBox* next = 字[index + 1];
    if (next->isVisible() && next->isEnabled()) next->setFocus(Qt::OtherFocusReason);
  }
  return true;
}

QString NamePanel::notFoundMessage(int index) const {
  if (字[index]->Text() != QStringLiteral("?")) {
    return QStringLiteral(
        "非常抱歉 程式中尚無此字，您可自行的新增此文字，注意! 新增的筆劃錯誤將會失去準確性\r\n"
        "我們建議您到留言版中告知我們，以便增加謝謝!");
  }
  // "?" stands for a character that code page 950 cannot hold: a simplified one, or a traditional one that the
  // code page lacks, which the program can neither look up nor keep in its record file.
  const char32_t typed = 字[index]->unheldCharacter();
  if (typed != 0 && !isSimplifiedForm(typed)) {
    return QStringLiteral(
        "非常抱歉 本軟體的字集沒有收錄此字，記錄檔案也無法存放此字\r\n"
        "因此無法查詢，也無法自行新增");
  }
  return QStringLiteral("非常抱歉 本軟體不支援簡體字 ! 請輸入繁體字");
}

void NamePanel::writeGrids() {
  // Every handled change writes all five grids, so no grid keeps a number of an earlier name.
  const GridNumbers grids = sumGrids({筆劃[0]->Caption(), 筆劃[1]->Caption(), 筆劃[2]->Caption(), 筆劃[3]->Caption()},
                                     字[0]->Text(), 字[3]->Text());
  writeGrid(天格, grids.天格);
  writeGrid(人格, grids.人格);
  writeGrid(地格, grids.地格);
  writeGrid(外格, grids.外格);
  writeGrid(總格, grids.總格);

  // A grid above 0 runs its yin/yang routine and its element routine, which write its two labels.
  const struct {
    Label *grid, *yinYang, *element;
  } routines[] = {
      {天格, 天陰陽, 天三才},  // 天格陰陽, 天格三才
      {人格, 人陰陽, 人三才},  // 人格陰陽, 人格三才
      {地格, 地陰陽, 地三才},  // 地格陰陽, 地格三才
      {總格, 總陰陽, 總三才},  // 總格陰陽, 總格三才
      {外格, 外陰陽, 外三才},  // 外格陰陽, 外格三才
  };
  for (const auto& r : routines) {
    if (strokeNumberValue(r.grid->Caption()) > 0) {
      applyYinYang(r.grid, r.yinYang);
      applyElement(r.grid, r.element);
    } else {
      // An empty grid or a grid of 0 has neither yin/yang nor element.
      r.yinYang->setCaption(QString());
      r.element->setCaption(QString());
    }
  }
}

void NamePanel::字_KeyPress(int index, qint16& keyAscii) {
  // "1" and Ctrl+A put the 佔位字 into the box; the box's Change runs before the key is discarded.
  if (keyAscii == 49 || keyAscii == 1) 字[index]->setText(佔位字);
  // Of the double-byte keys only the characters a name can hold: an input method's full-width punctuation,
  // letters, digits and spaces are refused as their half-width forms are.
  const bool character = keyAscii < 0 && isNameCharacter(字[index]->keyCharacter());
  const bool passes = character || keyAscii == 0 || keyAscii == 8 || keyAscii == 9 || keyAscii == 13 || keyAscii == 27;
  if (!passes) keyAscii = 0;
}

void NamePanel::字_GotFocus(int index) { 字[index]->selectAll(); }

}  // namespace tk
