// The cost of filling the character table at start-up and of the slowest lookup, the placeholder "1" in the last
// built-in row, which scans every row before it.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <memory>

#include "dictionary/character_table.h"
#include "dictionary/record_file.h"

namespace {

// A record file of the given number of records, "u0", "u1", … with 5 strokes and 木, then, when size is larger, zero
// bytes up to that size (a sparse file).
bool writeRecordFile(const QString& folder, int64_t records, qint64 size) {
  QDir().mkpath(tk::記錄資料夾路徑(folder));
  QFile file(tk::自訂記錄檔路徑(folder));
  if (!file.open(QIODevice::WriteOnly)) return false;
  for (int64_t i = 0; i < records; ++i) file.write("\"u" + QByteArray::number(i) + "\",\"5\",\"\xA4\xEC\"\r\n");
  return size <= file.size() || file.resize(size);
}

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

// Start-up with a record file of range(0) records, or, with range(1) set, a sparse gigabyte without a line end.
// Reading stops once the table is full or at the bound of the bytes read, so none of them costs more than a small
// file.
void BM_LoadWithLargeRecordFile(benchmark::State& state) {
  QTemporaryDir folder;
  if (!writeRecordFile(folder.path(), state.range(0), state.range(1) != 0 ? qint64{1} << 30 : 0)) {
    state.SkipWithError("cannot write the record file");
    return;
  }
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
BENCHMARK(BM_LoadWithLargeRecordFile)
    ->Args({101, 0})
    ->Args({1000000, 0})
    ->Args({0, 1})
    ->ArgNames({"records", "sparseGiB"})
    ->Unit(benchmark::kMicrosecond);

// A save that finds the record file changed since its rows were read, and so reads it again before it judges the
// table: with range(0) records, or, with range(1) set, one record and a tail of zero bytes to the read bound, the
// most a save ever reads. Both are refused without writing (the table full, the file at the bound), so that every
// round reads the same file.
void BM_SaveReadsAChangedFileAgain(benchmark::State& state) {
  QTemporaryDir folder;
  if (!writeRecordFile(folder.path(), state.range(0), state.range(1) != 0 ? tk::kMaxRecordFileBytes : 0)) {
    state.SkipWithError("cannot write the record file");
    return;
  }
  auto table = std::make_unique<tk::CharacterTable>();
  tk::載入全部字庫(*table, folder.path());
  const tk::CharacterRow record{QStringLiteral("隹"), QStringLiteral("8"), QStringLiteral("火")};
  for (auto _ : state) {
    tk::RecordFileState unread;  // as if somebody else had written the file since it was read
    benchmark::DoNotOptimize(tk::寫入自訂記錄(*table, unread, folder.path(), record));
  }
}
BENCHMARK(BM_SaveReadsAChangedFileAgain)
    ->Args({101, 0})
    ->Args({1, 1})
    ->ArgNames({"records", "toTheBound"})
    ->Unit(benchmark::kMicrosecond);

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
