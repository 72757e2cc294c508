// From nothing to the first frame: the trainer's window against the same window of stock Qt
// parts. Each iteration builds, shows and grabs a fresh window; tearing it down is not timed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>

#include "bare_window.h"
#include "tform1.h"

namespace {

constexpr std::uint64_t kSeed = 20240601;

template <class MakeWindow>
void firstFrame(benchmark::State& state, MakeWindow make) {
  for (auto _ : state) {
    auto window = make();
    window->show();
    QPixmap frame = window->grab();
    benchmark::DoNotOptimize(frame.cacheKey());
    state.PauseTiming();
    window.reset();
    QApplication::processEvents();  // deferred deletes and events of the closed window
    state.ResumeTiming();
  }
}

void trainerFirstFrame(benchmark::State& state) {
  firstFrame(state, [] { return std::make_unique<TForm1>(std::make_unique<SeededRandom>(kSeed)); });
}
void bareFirstFrame(benchmark::State& state) {
  firstFrame(state, makeBareWindow);
}

BENCHMARK(bareFirstFrame)->Name("Startup_FirstFrame/bare_window")->Unit(benchmark::kMillisecond);
BENCHMARK(trainerFirstFrame)->Name("Startup_FirstFrame/trainer")->Unit(benchmark::kMillisecond);

}  // namespace
