// One exercise of each kind: generated only, and generated and drawn as the window draws it
// (both images wiped, text, formulas, answer labels and boxes, coordinate system and plots),
// and so at device pixel ratio 2: recorded, then both recordings drawn on 2x images.
#include <benchmark/benchmark.h>

#include <QImage>
#include <memory>
#include <string>

#include "bench_host.h"
#include "exercise/kinds.h"
#include "qt_canvas.h"
#include "recording_canvas.h"
#include "recording_painter.h"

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

// The window's pictures as it keeps them on a screen that is not 1x: recorded only.
class RecordingHost : public ProblemHost {
 public:
  std::unique_ptr<EditBox> newEdit(int, int) override { return std::make_unique<PlainEditBox>(); }
  Canvas& graphCanvas() override { return graph; }
  int graphWidth() const override { return kGraphWidth; }
  int graphHeight() const override { return kGraphHeight; }

  RecordingCanvas exercise{kExerciseWidth, kExerciseHeight};
  RecordingCanvas graph{kGraphWidth, kGraphHeight};
};

void generateAndDrawAtRatio(benchmark::State& state, int kind, double ratio) {
  SeededRandom random(kSeed);
  RecordingHost host;
  QImage exercise, graph;  // kept, as the image widget keeps its picture
  for (auto _ : state) {
    auto problem = createProblem(kind, random);
    wipeCanvas(host.exercise, kExerciseWidth, kExerciseHeight);
    wipeCanvas(host.graph, kGraphWidth, kGraphHeight);
    problem->display(host.exercise, host, kTextMargin, kTextMargin, kExerciseWidth - kTextMargin);
    renderRecording(exercise, host.exercise.recording(), ratio);
    renderRecording(graph, host.graph.recording(), ratio);
    benchmark::DoNotOptimize(exercise.constBits());
    benchmark::DoNotOptimize(graph.constBits());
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
    benchmark::RegisterBenchmark(("Kind_GenerateAndDrawRatio2/" + label(info)).c_str(),
                                 generateAndDrawAtRatio, info.kind, 2.0)
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
