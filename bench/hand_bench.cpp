// The first paint of the hand-shape and nail tabs, which draws their pictures: the hands and the fingertips are
// drawn in code when a tab is first shown, so its first paint carries the whole drawing.
//
// FirstPaint times the real first paint, once per program (the catalogue keeps what it has drawn). DrawAndPaint
// repeats the same work for a steadier figure: the drawing as the catalogue makes it, then a paint of the panel.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>

#include "app/feature_menu.h"
#include "app/main_window.h"
#include "hand/hand_panel.h"
#include "hand/hand_shape_panel.h"
#include "hand/nail_panel.h"
#include "pictures/sheet.h"
#include "support/fake_services.h"

namespace {

struct Section {
  explicit Section(int tab) : window(system.services()) {
    window.Load();
    window.建立其餘面板();
    window.功能選項窗->hide();
    window.手相分析窗->show();
    panel = tab == 0 ? static_cast<QWidget*>(window.手相分析窗->手形分析窗) : window.手相分析窗->指甲分析窗;
    panel->show();
    target = QImage(panel->size(), QImage::Format_ARGB32_Premultiplied);
  }
  tk::testing::FakeSystem system;
  tk::主視窗 window;
  QWidget* panel = nullptr;
  QImage target;
};

void firstPaint(benchmark::State& state, int tab) {
  Section s(tab);
  for (auto _ : state) {
    s.panel->render(&s.target);
    benchmark::DoNotOptimize(s.target.constBits());
  }
}

void drawAndPaint(benchmark::State& state, int tab, tk::pictures::PictureSheet (*sheet)()) {
  Section s(tab);
  const tk::pictures::PictureEntry entry = sheet().front();
  for (auto _ : state) {
    const QPixmap drawn = QPixmap::fromImage(entry.draw(entry.size));
    benchmark::DoNotOptimize(drawn.cacheKey());
    s.panel->render(&s.target);
    benchmark::DoNotOptimize(s.target.constBits());
  }
}

void BM_FirstPaintOfHandShapes(benchmark::State& state) { firstPaint(state, 0); }
void BM_FirstPaintOfNails(benchmark::State& state) { firstPaint(state, 1); }
void BM_DrawAndPaintHandShapes(benchmark::State& state) { drawAndPaint(state, 0, tk::pictures::handShapePictures); }
void BM_DrawAndPaintNails(benchmark::State& state) { drawAndPaint(state, 1, tk::pictures::nailPictures); }

BENCHMARK(BM_FirstPaintOfHandShapes)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstPaintOfNails)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawAndPaintHandShapes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawAndPaintNails)->Unit(benchmark::kMillisecond);

}  // namespace
