// The spirit-of-numbers button in its full case: the opening of the panel and a chart of all 27 attributes over
// the five grids; and the explanation written when the pointer moves from one attribute name to another.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/feature_menu.h"
#include "app/main_window.h"
#include "judgments/spirit_panel.h"
#include "names/name_panel.h"
#include "support/fake_services.h"

namespace {

struct Section {
  Section() : window(system.services()) {
    window.Load();
    window.建立其餘面板();
    names = window.姓名分析窗;
    spirit = window.數理靈動窗;
    window.功能選項窗->hide();
    names->show();
    names->字[1]->setText(QStringLiteral("林"));
    names->字[2]->setText(QStringLiteral("大"));
    const char* grids[] = {"16", "23", "17", "32", "10"};
    tk::Label* labels[] = {names->天格, names->人格, names->地格, names->總格, names->外格};
    for (int i = 0; i < 5; ++i) labels[i]->setCaption(QString::fromLatin1(grids[i]));
  }
  tk::testing::FakeSystem system;
  tk::主視窗 window;
  tk::NamePanel* names = nullptr;
  tk::SpiritPanel* spirit = nullptr;
};

void BM_ChartClick(benchmark::State& state) {
  Section s;
  // Two grid sets in turn, so that every click changes bars and count captions as a new name does.
  const char* other[] = {"34", "34", "34", "34", "34"};
  const char* first[] = {"16", "23", "17", "32", "10"};
  tk::Label* labels[] = {s.names->天格, s.names->人格, s.names->地格, s.names->總格, s.names->外格};
  bool flip = false;
  for (auto _ : state) {
    emit s.names->數理靈動紐->Click();
    state.PauseTiming();
    flip = !flip;
    for (int i = 0; i < 5; ++i) labels[i]->setCaption(QString::fromLatin1(flip ? other[i] : first[i]));
    s.spirit->hide();
    state.ResumeTiming();
  }
}

void BM_ExplanationMove(benchmark::State& state) {
  Section s;
  emit s.names->數理靈動紐->Click();
  // Between the widest one-line explanation and the two-line one, each move a full write.
  tk::Label* names[] = {s.spirit->屬性[2], s.spirit->屬性[12]};
  int i = 0;
  for (auto _ : state) {
    emit names[i]->MouseMove(Qt::NoButton, {}, 0, 0);
    i = 1 - i;
  }
}

BENCHMARK(BM_ChartClick)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExplanationMove)->Unit(benchmark::kMicrosecond);

}  // namespace
