#include "app/main_window.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QMouseEvent>

#include "app/feature_menu.h"
#include "app/frames.h"
#include "app/settings_panel.h"
#include "dictionary/record_file.h"
#include "hand/hand_panels.h"
#include "judgments/judgment_panels.h"
#include "names/name_panel.h"
#include "pictures/catalogue.h"
#include "platform/twips.h"

namespace tk {

namespace {

Image* createPictureStore(QWidget* window, const QString& name) {
  auto* store = new Image(window, name);
  store->setTwipsGeometry(0, 0, 450, 450);
  store->setPicture(name);
  store->hide();
  return store;
}

}  // namespace

主視窗::主視窗(const Services& services) : PicturePanel(nullptr, QStringLiteral("主視窗")), services_(services) {
  setFixedSize(791, 615);
  setBackColor(QColor(150, 98, 0));

  // Back to front, as the window design stacks them.
  縮小 = new Image(this, QStringLiteral("縮小"));
  縮小->setTwipsGeometry(11400, 0, 450, 450);
  縮小->setStretch(true);
  縮小->setPicture(QStringLiteral("縮小圖凸"));
  縮小圖凸 = createPictureStore(this, QStringLiteral("縮小圖凸"));
  縮小圖凹 = createPictureStore(this, QStringLiteral("縮小圖凹"));

  更新查詢 = new QTimer(this);
  更新查詢->setObjectName(QStringLiteral("更新查詢"));
  更新查詢->setInterval(1000);
  connect(更新查詢, &QTimer::timeout, this, &主視窗::更新查詢_Timer);

  手相解說窗 = createHandResultPanel(this, QStringLiteral("手相解說窗"));
  指紋解說窗 = createHandResultPanel(this, QStringLiteral("指紋解說窗"));
  createJudgmentPanels(this);
  姓名分析窗 = new NamePanel(this);
  手相分析窗 = new HandPanel(this);
  功能選項窗 = new FeatureMenu(this);
  設定視窗 = new SettingsPanel(this);

  connect(this, &Control::MouseDown, this, &主視窗::主視窗_MouseDown);
  connect(this, &Control::MouseMove, this, &主視窗::主視窗_MouseMove);
  connect(縮小, &Control::MouseDown, this, &主視窗::縮小_MouseDown);
  connect(縮小, &Control::MouseUp, this, &主視窗::縮小_MouseUp);
}

主視窗::~主視窗() = default;

void 主視窗::Load() {
  // A leftover of older releases; if it cannot be removed, start-up goes on without it.
  if (QFile::exists(services_.strayFile)) QFile::remove(services_.strayFile);

  setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
  setWindowTitle(QStringLiteral("Tirn Kelvora"));
  setWindowIcon(QIcon(pictures::picture(QStringLiteral("主視窗圖示"))));

  // Only saving a user's character needs the folder, and it reports its own failure then.
  QDir().mkpath(記錄資料夾路徑(services_.programFolder));

  載入全部字庫(字庫, services_.programFolder);
  調整視窗大小();
}

void 主視窗::調整視窗大小() {
  hide();

  const QSize screen = services_.screen->size();
  const double top = (twips(screen.height()) - Height()) / 2;
  const double left = (twips(screen.width()) - Width()) / 2;
  move(px(left), px(top));

  繪製外框(this, 外框樣式::藍框);
  繪製外框(姓名分析窗, 外框樣式::暗框);
  繪製外框(功能選項窗, 外框樣式::暗框);
  繪製外框(手相分析窗, 外框樣式::暗框);
  繪製外框(手相解說窗, 外框樣式::暗框);
  繪製外框(指紋解說窗, 外框樣式::暗框);

  縮小->setTop(0);
  縮小->setLeft(Width() - 縮小->Width());

  show();
}

void 主視窗::結束程式() { services_.application->end(); }

void 主視窗::mouseMoveEvent(QMouseEvent* event) {
  pointerOnScreen_ = event->globalPosition();
  PicturePanel::mouseMoveEvent(event);
}

void 主視窗::主視窗_MouseDown(Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
  拖曳起點X = static_cast<float>(x);
  拖曳起點Y = static_cast<float>(y);
}

void 主視窗::主視窗_MouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers, double, double) {
  if (buttons != Qt::LeftButton) return;
  // left + X − 拖曳起點X, with X = pointer on screen − left, is the pointer on screen − 拖曳起點X. Taking the
  // pointer's screen place keeps the window steady under it: a window move the display has not yet carried out
  // would make the pointer's place within the window stale, and the window would jitter.
  move(qRound(pointerOnScreen_.x() - 拖曳起點X / kTwipsPerPixel),
       qRound(pointerOnScreen_.y() - 拖曳起點Y / kTwipsPerPixel));
}

void 主視窗::縮小_MouseDown() { 縮小->setPicture(縮小圖凹->Picture()); }

void 主視窗::縮小_MouseUp() {
  縮小->setPicture(縮小圖凸->Picture());
  結束程式();
}

void 主視窗::更新查詢_Timer() { 更新查詢->stop(); }

}  // namespace tk
