// One finger click on a complete hand of the fingerprint tab: the finger toggles, and the reading of the new
// combination fills the six labels of 指紋解說窗. Timed alone (the press and release reach the finger as the window
// delivers them) and with the repaint of what changed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>

#include "app/feature_menu.h"
#include "app/main_window.h"
#include "hand/fingerprint_panel.h"
#include "hand/fingerprint_reading_panel.h"
#include "hand/hand_panel.h"
#include "support/fake_services.h"

namespace {

struct CompleteHand {
  CompleteHand() : window(system.services()) {
    window.Load();
    window.建立其餘面板();
    window.功能選項窗->hide();
    window.手相分析窗->show();
    tab = window.手相分析窗->指紋分析窗;
    tab->show();
    click(tab->指性別[1]);
    click(tab->男指選項[1]);
    QCoreApplication::processEvents();
  }

  static void click(QWidget* control) {
    const QPointF at = QRectF(control->rect()).center();
    const QPointF global = control->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, {});
    QApplication::sendEvent(control, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, {});
    QApplication::sendEvent(control, &release);
  }

  tk::testing::FakeSystem system;
  tk::主視窗 window;
  tk::FingerprintPanel* tab = nullptr;
};

// Each iteration toggles the index finger, so the readings alternate between 00000 and 01000, whose texts differ
// in every row.
void BM_FingerClick(benchmark::State& state) {
  CompleteHand hand;
  if (hand.window.指紋解說窗->isHidden()) state.SkipWithError("the hand is not complete");
  for (auto _ : state) CompleteHand::click(hand.tab->男指選項[2]);
}

void BM_FingerClickAndRepaint(benchmark::State& state) {
  CompleteHand hand;
  if (hand.window.指紋解說窗->isHidden()) state.SkipWithError("the hand is not complete");
  for (auto _ : state) {
    CompleteHand::click(hand.tab->男指選項[2]);
    QCoreApplication::processEvents();
  }
}

BENCHMARK(BM_FingerClick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FingerClickAndRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
