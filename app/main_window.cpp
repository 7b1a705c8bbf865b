#include "app/main_window.h"

#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QInputMethod>
#include <QMouseEvent>
#include <algorithm>

#include "app/feature_menu.h"
#include "app/settings_panel.h"
#include "dictionary/record_file.h"
#include "hand/fingerprint_reading_panel.h"
#include "hand/hand_explanation_panel.h"
#include "hand/hand_panel.h"
#include "judgments/numerology_panel.h"
#include "judgments/personality_panel.h"
#include "judgments/spirit_panel.h"
#include "judgments/three_talent_panel.h"
#include "names/name_panel.h"
#include "panels/frames.h"
#include "pictures/catalogue.h"
#include "platform/builders.h"
#include "platform/qt_translation.h"
#include "platform/twips.h"

namespace tk {

主視窗::主視窗(const Services& services)
    : PicturePanel(nullptr, QStringLiteral("主視窗"), -1, {0, 0, 11865, 9225}), services_(services) {
  setFixedSize(size());
  setBackColor(palette::kWindowBrown);

  縮小 = makeImage(this, QStringLiteral("縮小"), -1, {11400, 0, 450, 450}, QStringLiteral("縮小圖凸"),
                   PictureSize::Stretched);
  connect(縮小, &Control::MouseDown, this, &主視窗::縮小_MouseDown);
  connect(縮小, &Control::MouseUp, this, &主視窗::縮小_MouseUp);
  縮小圖凸 = makeStore(this, QStringLiteral("縮小圖凸"), -1, {0, 0, 450, 450});
  縮小圖凹 = makeStore(this, QStringLiteral("縮小圖凹"), -1, {0, 0, 450, 450});

  更新查詢 = new QTimer(this);
  更新查詢->setObjectName(QStringLiteral("更新查詢"));
  更新查詢->setInterval(1000);
  connect(更新查詢, &QTimer::timeout, this, &主視窗::更新查詢_Timer);

  // The first frame shows the menu alone; the other panels follow it (建立其餘面板).
  功能選項窗 = new FeatureMenu(this);

  connect(this, &Control::MouseDown, this, &主視窗::主視窗_MouseDown);
  connect(this, &Control::MouseMove, this, &主視窗::主視窗_MouseMove);
}

主視窗::~主視窗() = default;

void 主視窗::建立其餘面板() {
  if (其餘面板已建立_) return;
  其餘面板已建立_ = true;

  // Back to front, as the design stacks them: each panel is made in front of those before it. The menu, made
  // before the first frame, lies above the two sections and beneath the rest. A judgment panel takes its place in
  // its button's row on the name section as it is made.
  手相分析窗 = new HandPanel(this);
  姓名分析窗 = new NamePanel(this);
  功能選項窗->raise();
  三才分析窗 = new ThreeTalentPanel(this);
  理數判斷窗 = new NumerologyPanel(this);
  數理靈動窗 = new SpiritPanel(this);
  性格判斷窗 = new PersonalityPanel(this);
  手相解說窗 = new HandExplanationPanel(this);
  指紋解說窗 = new FingerprintReadingPanel(this);
  設定視窗 = new SettingsPanel(this);
  繪製面板外框();

  // The icon is no part of the first frame either. The desktop picks the drawing that suits its screen.
  QIcon icon;
  for (const qreal ratio : {1.0, 2.0}) icon.addPixmap(pictures::picture(QStringLiteral("主視窗圖示"), ratio));
  setWindowIcon(icon);

  // Nor are Qt's own texts in Chinese (the message boxes' button, the text boxes' context menu).
  installQtTranslation();
}

void 主視窗::Load() {
  // A leftover of older releases; if it cannot be removed, start-up goes on without it.
  if (QFile::exists(services_.strayFile)) QFile::remove(services_.strayFile);

  setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
  setWindowTitle(QStringLiteral("Tirn Kelvora"));

  createRecordFolder(services_.programFolder);

  載入全部字庫(字庫, recordFileState, services_.programFolder);
  調整視窗大小();
}

void 主視窗::調整視窗大小() {
  hide();

  const QSize screen = services_.screen->size();
  double top = (twips(screen.height()) - Height()) / 2;
  double left = (twips(screen.width()) - Width()) / 2;
  // Centred, a window that does not fit the area the desktop leaves to windows overhangs it on both sides, its top
  // with the end button above the screen, out of reach: then its top-left corner stays on that area instead.
  const QRect area = services_.screen->availableArea();
  if (Width() > twips(area.width()) || Height() > twips(area.height())) {
    left = std::max(left, twips(area.left()));
    top = std::max(top, twips(area.top()));
  }
  move(px(left), px(top));

  繪製外框(this, 外框樣式::藍框);
  繪製面板外框();

  縮小->setTop(0);
  縮小->setLeft(Width() - 縮小->Width());

  show();
}

void 主視窗::繪製面板外框() {
  for (PicturePanel* panel :
       std::initializer_list<PicturePanel*>{姓名分析窗, 功能選項窗, 手相分析窗, 手相解說窗, 指紋解說窗}) {
    if (panel) 繪製外框(panel, 外框樣式::暗框);
  }
}

void 主視窗::結束程式() { services_.application->end(); }

void 主視窗::paintEvent(QPaintEvent* event) {
  PicturePanel::paintEvent(event);
  // Queued, so that the first frame reaches the screen before the hidden panels are built.
  if (!其餘面板已排定_) {
    其餘面板已排定_ = true;
    QTimer::singleShot(0, this, [this] { 建立其餘面板(); });
  }
}

void 主視窗::mouseMoveEvent(QMouseEvent* event) {
  pointerOnScreen_ = event->globalPosition();
  PicturePanel::mouseMoveEvent(event);
}

void 主視窗::moveEvent(QMoveEvent* event) {
  PicturePanel::moveEvent(event);
  // The input method places its candidate list by the box's place on the screen, which it learns only when asked:
  // after the window has moved (dragged, or centred), the list must open under the box, not where it was.
  if (QGuiApplication::inputMethod()) QGuiApplication::inputMethod()->update(Qt::ImCursorRectangle);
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
