// One Change of a name box in its slowest cases: the character found in the last built-in row (the placeholder
// "1", after a scan of all 12,800 rows), and a character that no row holds (a scan of every row, then the message).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/feature_menu.h"
#include "app/main_window.h"
#include "names/name_panel.h"
#include "support/fake_services.h"

namespace {

struct Section {
  Section() : window(system.services()) {
    window.Load();
    window.建立其餘面板();
    panel = window.姓名分析窗;
    window.功能選項窗->hide();
    panel->show();
    panel->字[1]->setText(QStringLiteral("林"));
  }
  tk::testing::FakeSystem system;
  tk::主視窗 window;
  tk::NamePanel* panel = nullptr;
};

// Each iteration times one change to the text; putting the earlier text back is not timed.
void changeBoxTo(benchmark::State& state, const QString& text) {
  Section s;
  tk::TextBox* box = s.panel->字[2];
  for (auto _ : state) {
    box->setText(text);
    state.PauseTiming();
    box->setText(QString());
    s.system.messageBox.messages.clear();
    state.ResumeTiming();
  }
}

void BM_ChangeToLastBuiltInRow(benchmark::State& state) { changeBoxTo(state, QStringLiteral("1")); }
void BM_ChangeToMissingCharacter(benchmark::State& state) { changeBoxTo(state, QStringLiteral("隹")); }

BENCHMARK(BM_ChangeToLastBuiltInRow)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChangeToMissingCharacter)->Unit(benchmark::kMicrosecond);

}  // namespace
