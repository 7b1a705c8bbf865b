// A picker's click on the numerology panel: the number read from its grid, the oval moved, the seal, the title and
// a five-line text written with its shadow. Two grids judged in turn, so that every click writes new captions; and
// the same with the panel painted after each click.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/main_window.h"
#include "judgments/numerology_panel.h"
#include "names/name_panel.h"
#include "support/fake_services.h"

namespace {

struct Numerology {
  Numerology() : window(system.services()) {
    window.Load();
    window.建立其餘面板();
    tk::NamePanel* names = window.姓名分析窗;
    // 7 for a woman (three lines and her two) and 25 (five lines).
    names->人格->setCaption(QStringLiteral("7"));
    names->總格->setCaption(QStringLiteral("25"));
    names->性別[1]->setValue(true);
    panel = window.理數判斷窗;
    emit names->理數之判斷->Click();
  }
  tk::testing::FakeSystem system;
  tk::主視窗 window;
  tk::NumerologyPanel* panel = nullptr;
};

void BM_TwoPickerClicks(benchmark::State& state) {
  Numerology s;
  for (auto _ : state) {
    emit s.panel->理數選項[1]->Click();
    emit s.panel->理數選項[3]->Click();
  }
  state.SetItemsProcessed(2 * state.iterations());
}

void BM_TwoPickerClicksWithPaint(benchmark::State& state) {
  Numerology s;
  for (auto _ : state) {
    emit s.panel->理數選項[1]->Click();
    benchmark::DoNotOptimize(s.panel->grab());
    emit s.panel->理數選項[3]->Click();
    benchmark::DoNotOptimize(s.panel->grab());
  }
  state.SetItemsProcessed(2 * state.iterations());
}

BENCHMARK(BM_TwoPickerClicks)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TwoPickerClicksWithPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
