#include "judgments/numerology_panel.h"

#include "app/main_window.h"
#include "judgments/tables/numerology_table.h"
#include "names/name_panel.h"
#include "names/tables/caption_numbers.h"
#include "platform/builders.h"

namespace tk {

namespace {

// The brown boxes that the number and the title are centred in: Left and Width in twips.
constexpr int kNumberBoxLeft = 360;
constexpr int kNumberBoxWidth = 975;
constexpr int kTitleBoxLeft = 2880;
constexpr int kTitleBoxWidth = 4095;

// Five lines of text and their shadow 15 twips lower must end a few pixels inside the red frame: a line every 21
// pixels, the face's own size, rather than its taller natural spacing. The face's ink falls a pixel or two short
// of its size, so the lines still stand apart; at 22 the last line's shadow met the frame.
constexpr int kTextPitch = 21;

}  // namespace

NumerologyPanel::NumerologyPanel(主視窗* window)
    : JudgmentPanel(window, QStringLiteral("理數判斷窗"), window->姓名分析窗->理數之判斷) {
  // The button stands on the name section; its work is this panel's.
  connect(window->姓名分析窗->理數之判斷, &Control::Click, this, &NumerologyPanel::理數之判斷_Click);
  connect(this, &Control::MouseMove, this, &NumerologyPanel::理數判斷窗_MouseMove);

  addInnerFrame(QStringLiteral("理數外框"));
  new Line(this, QStringLiteral("Line2"), 5, 120, 1440, 11280, 1440, 3, palette::kDesignRed);
  new Shape(this, QStringLiteral("理數吉凶框"), -1, {kNumberBoxLeft, 300, kNumberBoxWidth, 975},
            {.borderWidth = 3, .borderColor = palette::kBoxBrown});
  new Shape(this, QStringLiteral("Shape4"), -1, {1560, 300, 975, 975},
            {.borderWidth = 3, .borderColor = palette::kBoxBrown});
  new Shape(this, QStringLiteral("Shape2"), -1, {kTitleBoxLeft, 300, kTitleBoxWidth, 975},
            {.borderWidth = 3, .borderColor = palette::kBoxBrown});

  // Picture stores, hidden below the panel's visible height.
  const QString black[] = {QStringLiteral("五格黑一"), QStringLiteral("五格黑二"), QStringLiteral("五格黑三"),
                           QStringLiteral("五格黑四"), QStringLiteral("五格黑五")};
  const QString red[] = {QStringLiteral("五格紅一"), QStringLiteral("五格紅二"), QStringLiteral("五格紅三"),
                         QStringLiteral("五格紅四"), QStringLiteral("五格紅五")};
  for (int i = 0; i < 5; ++i) {
    五格黑[i] = makeStore(this, black[i], -1, {4200.0 + 360 * i, 3360, 330, 705});
    五格紅[i] = makeStore(this, red[i], -1, {6000.0 + 360 * i, 3360, 330, 705});
  }
  理數吉圖 = makeStore(this, QStringLiteral("理數吉圖"), -1, {1560, 3360, 765, 750});
  理數半吉圖 = makeStore(this, QStringLiteral("理數半吉圖"), -1, {2400, 3360, 765, 750});
  理數凶圖 = makeStore(this, QStringLiteral("理數凶圖"), -1, {3240, 3360, 765, 750});

  理數劃 = makeLabel(this, QStringLiteral("理數劃"), -1, {750, 415, 15, 15},
                     designFont(新細明體, 38.25, FontWeight::Bold), {}, {.foreColor = palette::kDarkGrey});
  理數吉凶 = makeImage(this, QStringLiteral("理數吉凶"), -1, {1680, 415, 735, 735}, {});
  數理四字 = makeLabel(this, QStringLiteral("數理四字"), -1, {2760, 415, 15, 15}, designFont(標楷體, 36), {});
  const QFont textFont = designFont(標楷體, 15.75);
  數理說明2 = makeLabel(this, QStringLiteral("數理說明2"), -1, {360, 1575, 15, 15}, textFont, {},
                        {.foreColor = QColor(192, 192, 192), .linePitch = kTextPitch});
  數理說明 =
      makeLabel(this, QStringLiteral("數理說明"), -1, {360, 1560, 15, 15}, textFont, {}, {.linePitch = kTextPitch});

  for (int i = 0; i < 5; ++i) {
    理數選項[i] =
        makeImage(this, QStringLiteral("理數選項"), i, {7560.0 + 720 * i, 420, 330, 705}, 五格黑[i]->Picture());
    connect(理數選項[i], &Control::MouseMove, this, [this, i] { 理數選項_MouseMove(i); });
    connect(理數選項[i], &Control::Click, this, [this, i] { 理數選項_Click(i); });
  }
  // The oval lies in front of the pickers and only marks the grid judged: the pointer reaches the picker it rings,
  // so that the grid can be judged again after the name has changed.
  五格選框 = makeImage(this, QStringLiteral("五格選框"), -1, {7320, 240, 810, 1110}, QStringLiteral("五格選框"));
  五格選框->setAttribute(Qt::WA_TransparentForMouseEvents);
  五格選框->hide();
}

void NumerologyPanel::理數之判斷_Click() {
  開啟判斷窗({.beforeFront = [this] { emptyPanel(); }});
}

void NumerologyPanel::理數判斷窗_MouseMove() {
  for (int i = 0; i < 5; ++i) 理數選項[i]->setPicture(五格黑[i]->Picture());
}

void NumerologyPanel::理數選項_MouseMove(int index) { 理數選項[index]->setPicture(五格紅[index]->Picture()); }

void NumerologyPanel::理數選項_Click(int index) {
  const NamePanel* names = window_->姓名分析窗;
  const Label* grids[] = {names->天格, names->人格, names->地格, names->總格, names->外格};
  const double 判斷數 = roundedDecimalValue(grids[index]->Caption());

  五格選框->setLeft(7320 + 720 * index);
  五格選框->show();
  理數劃->setCaption(理數劃文字(判斷數));
  centreAcross(理數劃, kNumberBoxLeft, kNumberBoxWidth);

  if (const std::optional<理數列> 列 = 理數查詢(判斷數)) {
    const Image* seal = 列->等級 == 吉凶等級::吉 ? 理數吉圖 : 列->等級 == 吉凶等級::半吉 ? 理數半吉圖 : 理數凶圖;
    理數吉凶->setPicture(seal->Picture());
    數理四字->setCaption(列->標題.toString());
    centreAcross(數理四字, kTitleBoxLeft, kTitleBoxWidth);
    // 7, 17, 23 and 29: a woman gets her lines after the text; a man, and a name with no sex chosen, the text
    // alone, so that the text of a number judged before never stands under this one's title.
    數理說明->setCaption(理數說明文字(*列, names->性別[1]->Value()));
  } else {
    // A number without an entry (0, below 0, above 81) shows no reading: the seal, title and text of a number
    // judged before must not read as this one's.
    理數吉凶->setPicture({});
    數理四字->setCaption({});
    數理說明->setCaption({});
  }
  數理說明2->setCaption(數理說明->Caption());
}

void NumerologyPanel::emptyPanel() {
  五格選框->hide();
  理數劃->setCaption({});
  理數吉凶->setPicture({});
  數理四字->setCaption({});
  數理說明->setCaption({});
  數理說明2->setCaption({});
}

void NumerologyPanel::centreAcross(Label* label, int boxLeft, int boxWidth) {
  label->setLeft(boxLeft + (boxWidth - label->Width()) / 2);
}

}  // namespace tk
