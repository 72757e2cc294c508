#include <benchmark/benchmark.h>

#include <QApplication>

#include "offscreen.h"

int main(int argc, char** argv) {
  prepareOffscreen();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  QApplication app(argc, argv);
  QApplication::setApplicationName(QStringLiteral("Tarvenkolm"));
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
