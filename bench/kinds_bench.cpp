// One exercise of each kind: generated only, and generated and drawn as the window draws it
// (both images wiped, text, formulas, answer labels and boxes, coordinate system and plots).
#include <benchmark/benchmark.h>

#include <QImage>
#include <string>

#include "bench_host.h"
#include "exercise/kinds.h"
#include "qt_canvas.h"

namespace {

constexpr std::uint64_t kSeed = 20240601;
constexpr int kTextMargin = 20;

void generate(benchmark::State& state, int kind) {
  SeededRandom random(kSeed);
  for (auto _ : state) {
    auto problem = createProblem(kind, random);
    benchmark::DoNotOptimize(problem.get());
  }
}

void generateAndDraw(benchmark::State& state, int kind) {
  SeededRandom random(kSeed);
  QImage image(kExerciseWidth, kExerciseHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QtCanvas canvas(image);
  BenchHost host;
  for (auto _ : state) {
    auto problem = createProblem(kind, random);
    wipeCanvas(canvas, kExerciseWidth, kExerciseHeight);
    wipeCanvas(host.graphCanvas(), kGraphWidth, kGraphHeight);
    problem->display(canvas, host, kTextMargin, kTextMargin, kExerciseWidth - kTextMargin);
    benchmark::DoNotOptimize(image.constBits());
  }
}

std::string label(const KindInfo& info) {
  std::string name(info.generatorName);
  if (name.starts_with("Create")) name.erase(0, 6);
  return (info.kind < 10 ? "0" : "") + std::to_string(info.kind) + "_" + name;
}

const bool registered = [] {
  for (const KindInfo& info : kindTable()) {
    benchmark::RegisterBenchmark(("Kind_Generate/" + label(info)).c_str(), generate, info.kind)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("Kind_GenerateAndDraw/" + label(info)).c_str(), generateAndDraw,
                                 info.kind)
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
