// From nothing to the first frame: the trainer's window against the same window of stock Qt
// parts. Each iteration builds, shows and grabs a fresh window; tearing it down is not timed.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <chrono>

#include "bare_window.h"
#include "tform1.h"

namespace {

constexpr std::uint64_t kSeed = 20240601;

auto makeTrainer() {
  return std::make_unique<TForm1>(std::make_unique<SeededRandom>(kSeed));
}

// Builds, shows and grabs one window and gives the time that took; the teardown comes after.
template <class MakeWindow>
double firstFrameSeconds(MakeWindow make) {
  const auto start = std::chrono::steady_clock::now();
  auto window = make();
  window->show();
  QPixmap frame = window->grab();
  benchmark::DoNotOptimize(frame.cacheKey());
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  window.reset();
  QApplication::processEvents();  // deferred deletes and events of the closed window
  return took.count();
}

template <class MakeWindow>
void firstFrame(benchmark::State& state, MakeWindow make) {
  for (auto _ : state) state.SetIterationTime(firstFrameSeconds(make));
}

void trainerFirstFrame(benchmark::State& state) {
  firstFrame(state, makeTrainer);
}
void bareFirstFrame(benchmark::State& state) {
  firstFrame(state, makeBareWindow);
}

// Both windows in turn, so that both meet the same state of a shared machine (whose speed
// drifts by a third between runs); the ratio of their summed times is the goal's figure.
void bothFirstFrames(benchmark::State& state) {
  double trainer = 0, bare = 0;
  for (auto _ : state) {
    const double b = firstFrameSeconds(makeBareWindow);
    const double t = firstFrameSeconds(makeTrainer);
    bare += b;
    trainer += t;
    state.SetIterationTime(b + t);
  }
  state.counters["trainer_over_bare"] = bare > 0 ? trainer / bare : 0;
}

BENCHMARK(bareFirstFrame)
    ->Name("Startup_FirstFrame/bare_window")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(trainerFirstFrame)
    ->Name("Startup_FirstFrame/trainer")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(bothFirstFrames)
    ->Name("Startup_FirstFrame/both_in_turn")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
