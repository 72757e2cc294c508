// Recording a first check as the window does after "Überprüfen": the record read again under
// the lock, the result added, the file written atomically. With a full record (every kind
// tried, ten recent results each), so the file is as large as it gets. And the parts alone.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "progress/day_text.h"
#include "progress/progress_json.h"
#include "progress_storage.h"

namespace {

const Day kToday = dayOf(2026, 12, 15);

ProgressRecord fullRecord() {
  ProgressRecord record;
  for (int kind = 1; kind <= kKindCount; ++kind)
    for (int i = 0; i < 12; ++i) recordFirstCheck(record, kind, (i + kind) % 3 != 0, kToday - i);
  return record;
}

void Progress_RecordAndSave(benchmark::State& state) {
  QTemporaryDir folder;
  ProgressStorage storage(folder.path());
  storage.load();
  const ProgressRecord full = fullRecord();
  for (int kind = 1; kind <= kKindCount; ++kind)
    for (const FirstCheck& check : full.of(kind).recent)
      storage.recordFirstCheck(kind, check.right, check.day);
  int i = 0;
  for (auto _ : state) {
    storage.recordFirstCheck(i % kKindCount + 1, i % 4 != 0, kToday);
    ++i;
  }
}
BENCHMARK(Progress_RecordAndSave)->Unit(benchmark::kMicrosecond);

void Progress_ToJson(benchmark::State& state) {
  const ProgressRecord record = fullRecord();
  for (auto _ : state) benchmark::DoNotOptimize(progressToJson(record));
}
BENCHMARK(Progress_ToJson)->Unit(benchmark::kMicrosecond);

void Progress_Parse(benchmark::State& state) {
  const std::string text = progressToJson(fullRecord());
  for (auto _ : state) benchmark::DoNotOptimize(parseProgress(text));
}
BENCHMARK(Progress_Parse)->Unit(benchmark::kMicrosecond);

}  // namespace
