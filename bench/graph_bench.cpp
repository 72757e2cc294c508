// The graph image: a coordinate system drawn from scratch with one curve, y = 2^x.
#include <benchmark/benchmark.h>

#include <QImage>

#include "bench_host.h"
#include "graph/koordinatensystem.h"
#include "qt_canvas.h"

namespace {

void axesWithCurve(benchmark::State& state) {
  QImage image(kGraphWidth, kGraphHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  QtCanvas canvas(image);
  const TExpoFunction curve(1, 2, 0, 0, 0);
  for (auto _ : state) {
    Tkoordinatensystem axes(canvas, kGraphWidth, kGraphHeight);
    axes.plot(curve);
    benchmark::DoNotOptimize(image.constBits());
  }
}
BENCHMARK(axesWithCurve)->Name("Graph_AxesAndPlot/two_to_the_x")->Unit(benchmark::kMicrosecond);

}  // namespace
