// One click of the three-talent button: the opening (the buttons' pictures, the marker, the panel brought to the
// front and framed) and the judgment, alternating between two keys so that every click finds its row near either
// end of the table and changes the pictures, the reading and the frame's width.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/feature_menu.h"
#include "app/main_window.h"
#include "judgments/three_talent_panel.h"
#include "names/name_panel.h"
#include "support/fake_services.h"

namespace {

void BM_ThreeTalentClick(benchmark::State& state) {
  tk::testing::FakeSystem system;
  tk::主視窗 window(system.services());
  window.Load();
  window.建立其餘面板();
  tk::NamePanel* names = window.姓名分析窗;
  window.功能選項窗->hide();
  names->show();
  const QString keys[2][3] = {{QStringLiteral("木"), QStringLiteral("木"), QStringLiteral("火")},
                              {QStringLiteral("水"), QStringLiteral("水"), QStringLiteral("金")}};
  int turn = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const QString(&key)[3] = keys[turn++ % 2];
    names->天三才->setCaption(key[0]);
    names->人三才->setCaption(key[1]);
    names->地三才->setCaption(key[2]);
    state.ResumeTiming();
    emit names->三才之判斷->Click();
  }
  benchmark::DoNotOptimize(window.三才分析窗->三才解說->Caption());
}

BENCHMARK(BM_ThreeTalentClick)->Unit(benchmark::kMicrosecond);

}  // namespace
