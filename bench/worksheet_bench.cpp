// A 40-exercise worksheet of all kinds, as a teacher makes it: exercises drawn, laid out and
// written as PDF with the answer key, into a file on disk.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "worksheet_pdf.h"

namespace {

void worksheet(benchmark::State& state) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("sheet.pdf"));
  const ClassCode code{kAllKinds, 20240601};
  const int count = static_cast<int>(state.range(0));
  int pages = 0;
  for (auto _ : state) {
    const WorksheetResult result = writeWorksheet(path, code, count);
    if (!result.error.isEmpty()) state.SkipWithError(result.error.toStdString().c_str());
    pages = result.pageCount;
  }
  state.counters["pages"] = pages;
}

BENCHMARK(worksheet)->Name("Worksheet_Pdf")->Arg(40)->Unit(benchmark::kMillisecond);

}  // namespace
