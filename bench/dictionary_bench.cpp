// The cost of filling the character table at start-up and of the slowest lookup, the placeholder "1" in the last
// built-in row, which scans every row before it.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <memory>

#include "dictionary/character_table.h"

namespace {

// Start-up: a new, empty table and a program folder without a record file.
void BM_LoadAllIntoNewTable(benchmark::State& state) {
  QTemporaryDir folder;
  for (auto _ : state) {
    state.PauseTiming();
    auto table = std::make_unique<tk::CharacterTable>();
    state.ResumeTiming();
    tk::載入全部字庫(*table, folder.path());
    benchmark::DoNotOptimize(table->字庫總數());
    state.PauseTiming();
    table.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadAllIntoNewTable)->Unit(benchmark::kMicrosecond);

// A reload through the loaded check: every cell is written again.
void BM_ReloadFilledTable(benchmark::State& state) {
  QTemporaryDir folder;
  auto table = std::make_unique<tk::CharacterTable>();
  tk::載入全部字庫(*table, folder.path());
  for (auto _ : state) {
    tk::載入全部字庫(*table, folder.path());
    benchmark::DoNotOptimize(table->字庫總數());
  }
}
BENCHMARK(BM_ReloadFilledTable)->Unit(benchmark::kMicrosecond);

void BM_LookupPlaceholder(benchmark::State& state) {
  QTemporaryDir folder;
  auto table = std::make_unique<tk::CharacterTable>();
  tk::載入全部字庫(*table, folder.path());
  const QString placeholder = QStringLiteral("1");
  for (auto _ : state) {
    benchmark::DoNotOptimize(table->lookup(placeholder));
  }
}
BENCHMARK(BM_LookupPlaceholder)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
