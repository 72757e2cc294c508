#include <benchmark/benchmark.h>

#include <QApplication>
#include <clocale>

#include "offscreen.h"

int main(int argc, char** argv) {
  prepareOffscreen();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tarvenkolm"));
  // Qt took the C locale from the environment; the figures are printed with a decimal point.
  std::setlocale(LC_NUMERIC, "C");
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
