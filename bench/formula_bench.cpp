// Formula lines as the generators write them, one of each shape (shapes collected by running
// every generator with a fixed seed): parsed and measured, and typeset on a real image.
#include <benchmark/benchmark.h>

#include <QImage>
#include <string>

#include "bench_host.h"
#include "formula/draw_formula.h"
#include "formula/parse_formula.h"
#include "qt_canvas.h"

namespace {

struct FormulaLine {
  const char* label;
  const char* markup;
};

// Backslashes are doubled for C++ only: the parser sees \(1~2\), not \\(1~2\\). Labels become part
// of the benchmark names, so they should stay distinct.
const FormulaLine kLines[] = {
    {"graph_ab", "y = a·b^x"},
    {"graph_bc", "y = - b^x + c"},
    {"graph_ad", "y = a·3^{x/d}"},
    {"graph_ad_fraction", "y = a·\\(1~2\\)^{x/d}"},
    {"exact_integers", "20 = 20^x"},
    {"exact_fraction_base", "8 = \\(1~2\\)^x"},
    {"exact_scientific", "8E-6 = 50^x"},
    {"exact_fraction_left", "1~1000000 = 10^x"},
    {"exact_fractions", "10~9 = \\(9~10\\)^x"},
    {"calc_short", "0,25 = 0,23 · 1,8^x"},
    {"calc_sum_left", "0,93 + 0,83 · 8,9^x = 4900"},
    {"calc_long", "- 0,99 = - 2600 · \\(1~3\\)^x + 2,1"},
    {"log_integers", "x = log_{10}(1000)"},
    {"log_slash_base", "x = log_{1/5}\\(5\\)"},
    {"log_fractions", "x = log_{8/7}\\(8~7\\)"},
    {"log_decimal_base", "x = log_{0,1}\\(1~1000\\)"},
    {"intersect_short", "y = 2 · 2^x"},
    {"intersect_shift", "y = 3 · 1,5^{x + 1} - 3"},
    {"intersect_longest", "y = - 1~2 · \\(1~3\\)^{x + 1} + 1~2"},
};

void useArial16(Canvas& canvas) {
  canvas.setFontName("Arial");
  canvas.setFontHeight(-16);
}

// The image only gives the canvas something to measure text on; nothing is drawn. The parsed tree
// is built and freed within each pass, so its destruction is timed too.
void parseAndMeasure(benchmark::State& state, const char* markup) {
  QImage image(kExerciseWidth, kExerciseHeight, QImage::Format_RGB32);
  QtCanvas canvas(image);
  useArial16(canvas);
  // Converted once, outside the loop, to keep the string copy out of the timing.
  const std::string line = markup;
  for (auto _ : state) {
    auto head = parseFormula(line);
    TExtent extent;
    head->measure(canvas, extent);
    benchmark::DoNotOptimize(extent);
  }
}

void typeset(benchmark::State& state, const char* markup) {
  QImage image(kExerciseWidth, kExerciseHeight, QImage::Format_RGB32);
  // A QImage made from a size alone starts with uninitialised pixels.
  image.fill(Qt::white);
  QtCanvas canvas(image);
  useArial16(canvas);
  const std::string line = markup;
  for (auto _ : state) {
    // Drawing can leave the pen lower down, so it is put back each time; otherwise later passes
    // could start further down than the first. The image is not wiped, so passes draw over each
    // other.
    canvas.moveTo(40, 100);
    drawFormula(canvas, line, 300);
    benchmark::DoNotOptimize(image.constBits());
  }
}

// Runs during static initialisation, so the benchmarks are registered before main starts them. The
// bool exists only to trigger the lambda.
const bool registered = [] {
  for (const FormulaLine& line : kLines) {
    // The first line gives "Formula_ParseMeasure/graph_ab". The markup pointer stays valid for the
    // later run because it points to a string literal.
    benchmark::RegisterBenchmark((std::string("Formula_ParseMeasure/") + line.label).c_str(),
                                 parseAndMeasure, line.markup)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark((std::string("Formula_Draw/") + line.label).c_str(), typeset,
                                 line.markup)
        ->Unit(benchmark::kMicrosecond);
  }
  return true;
}();

}  // namespace
