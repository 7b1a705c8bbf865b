#include "app/help_window.h"

#include <QCloseEvent>

#include "app/main_window.h"
#include "app/settings_panel.h"
#include "panels/frames.h"
#include "platform/builders.h"
#include "platform/twips.h"

namespace tk {

namespace {

// The AR PL fonts' own line spacing is taller than the design's 16 pixels for 12 pt, and would push the columns of
// characters past the red frame; one character per 16 pixels is the design's own look. The three lines of steps at
// the bottom have room for a little more, which keeps their lines apart.
constexpr int kColumnPitch = 16;
constexpr int kStepsPitch = 18;

}  // namespace

說明視窗::說明視窗(主視窗* main)
    : PicturePanel(nullptr, QStringLiteral("說明視窗"), -1, {0, 0, 9315, 6450}), main_(main) {
  // A second window of its own, without border or title bar, and with no button in the task bar while the main
  // window is hidden. Nothing drags it: it has no drag handler.
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  setAttribute(Qt::WA_DeleteOnClose);
  setFixedSize(size());
  setBackColor(palette::kPanelYellow);
  connect(this, &Control::MouseMove, this, &說明視窗::說明視窗_MouseMove);

  const double pictureLefts[3] = {1080, 3120, 5160};
  for (int i = 0; i < 3; ++i) {
    Image1[i] = makeImage(this, QStringLiteral("Image1"), i, {pictureLefts[i], 600, 1005, 4215},
                          QStringLiteral("說明視窗.Image1(%1)").arg(i));
  }

  const QFont font = designFont(新細明體, 12);
  const LabelLook column{.linePitch = kColumnPitch};
  Label1[0] =
      makeLabel(this, QStringLiteral("Label1"), 0, {720, 1800, 240, 240}, font,
                QStringLiteral("姓\r\n一\r\n字\r\n\r\n名\r\n一\r\n字\r\n\r\n依\r\n此\r\n圖\r\n輸\r\n入"), column);
  Label1[1] =
      makeLabel(this, QStringLiteral("Label1"), 1, {2760, 1800, 240, 240}, font,
                QStringLiteral("姓\r\n一\r\n字\r\n\r\n名\r\n二\r\n字\r\n\r\n依\r\n此\r\n圖\r\n輸\r\n入"), column);
  Label1[2] =
      makeLabel(this, QStringLiteral("Label1"), 2, {4800, 1800, 240, 240}, font,
                QStringLiteral("姓\r\n二\r\n字\r\n\r\n名\r\n二\r\n字\r\n\r\n依\r\n此\r\n圖\r\n輸\r\n入"), column);
  new Shape(this, QStringLiteral("Shape1"), -1, {360, 240, 6255, 4935},
            {.borderWidth = 3, .borderColor = palette::kDesignRed});
  // Two columns of characters, read down the left one and then down the right one.
  Label2 =
      makeLabel(this, QStringLiteral("Label2"), -1, {6840, 1800, 240, 240}, designFont(新細明體, 12, FontWeight::Bold),
                QStringLiteral("若 表\r\n本 示\r\n程 此\r\n式 字\r\n所 為\r\n輸 簡\r\n入 體\r\n"
                               "的 字\r\n文 本\r\n字 軟\r\n無 體\r\n法 不\r\n出 支\r\n現 援"),
                {.foreColor = palette::kDesignRed, .linePitch = kColumnPitch});
  Label1[3] = makeLabel(this, QStringLiteral("Label1"), 3, {240, 5400, 240, 240}, font,
                        QStringLiteral("1 : 得知自己姓名的好壞、先要知道自己八字所喜用的神、是(木火土金水)、哪一個"
                                       "\r\n2 : 得知喜用神是哪一個後、查詢 三才中是否是此格局 (並且沒有相剋)"
                                       "\r\n3 : 查詢 理數 與 三才 的吉凶 若都吉、則是好名子"),
                        {.linePitch = kStepsPitch});

  離開 = makeImage(this, QStringLiteral("離開"), -1, {7920, 240, 1005, 975}, QStringLiteral("小離開(0)"));
  離開->setTag(QStringLiteral("0"));
  connect(離開, &Control::MouseMove, this, &說明視窗::離開_MouseMove);
  connect(離開, &Control::MouseDown, this, &說明視窗::離開_MouseDown);
  connect(離開, &Control::MouseUp, this, &說明視窗::離開_MouseUp);

  // A top-level window is no child of the main window, so it would outlive it; it must not.
  connect(main_, &QObject::destroyed, this, [this] { delete this; });
}

void 說明視窗::Load() {
  繪製外框(this, 外框樣式::暗框);
  const QSize screen = main_->services().screen->size();
  const double left = (twips(screen.width()) - Width()) / 2;
  const double top = (twips(screen.height()) - Height()) / 2;
  move(px(left), px(top));
}

// The exit's looks are the settings panel's stores, read at each event: this window keeps no copies.
void 說明視窗::說明視窗_MouseMove() { main_->設定視窗->離開圖組().containerMoved(離開); }

void 說明視窗::離開_MouseMove() { main_->設定視窗->離開圖組().buttonMoved(離開); }

void 說明視窗::離開_MouseDown() { main_->設定視窗->離開圖組().buttonPressed(離開); }

void 說明視窗::離開_MouseUp() {
  main_->show();
  close();
}

void 說明視窗::closeEvent(QCloseEvent* event) {
  main_->show();
  // The next opening loads the window anew, even before this one is deleted.
  if (main_->說明 == this) main_->說明 = nullptr;
  PicturePanel::closeEvent(event);
}

}  // namespace tk
