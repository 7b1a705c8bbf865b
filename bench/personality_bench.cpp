// The personality button's click: the opening (the marker, the panel to the front and framed) with the 36 texts
// hidden, and the digit text and a sex text shown. Two names judged in turn, a woman's with 水 replacing her text
// and a man's; and the same with the panel painted after each click.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/main_window.h"
#include "judgments/personality_panel.h"
#include "names/name_panel.h"
#include "support/fake_services.h"

namespace {

struct Personality {
  Personality() : window(system.services()) {
    window.Load();
    window.建立其餘面板();
    names = window.姓名分析窗;
    names->天三才->setCaption(QStringLiteral("水"));
    panel = window.性格判斷窗;
  }
  void judge(const QString& personal, int sex) {
    names->人格->setCaption(personal);
    names->性別[sex]->setValue(true);
    emit names->性格之判斷->Click();
  }
  tk::testing::FakeSystem system;
  tk::主視窗 window;
  tk::NamePanel* names = nullptr;
  tk::PersonalityPanel* panel = nullptr;
};

void BM_TwoJudgments(benchmark::State& state) {
  Personality s;
  for (auto _ : state) {
    s.judge(QStringLiteral("29"), 1);
    s.judge(QStringLiteral("12"), 0);
  }
  state.SetItemsProcessed(2 * state.iterations());
}

void BM_TwoJudgmentsWithPaint(benchmark::State& state) {
  Personality s;
  for (auto _ : state) {
    s.judge(QStringLiteral("29"), 1);
    benchmark::DoNotOptimize(s.panel->grab());
    s.judge(QStringLiteral("12"), 0);
    benchmark::DoNotOptimize(s.panel->grab());
  }
  state.SetItemsProcessed(2 * state.iterations());
}

BENCHMARK(BM_TwoJudgments)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TwoJudgmentsWithPaint)->Unit(benchmark::kMicrosecond);

}  // namespace
