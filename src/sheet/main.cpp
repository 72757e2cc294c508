#include <QCoreApplication>
#include <cstdio>

#include "numbers/random.h"
#include "sheet_options.h"
#include "sheet_record.h"
#include "sheet_writer.h"

namespace {

constexpr int kExitBadArguments = 2;
// Static so that it outlives every use of stdout, the flush at exit included.
char outputBuffer[1 << 20];

void printLine(std::FILE* stream, QString text) {
  // One line, whatever the arguments held.
  text.replace(u'\n', u' ').replace(u'\r', u' ');
  const QByteArray bytes = text.toUtf8() + '\n';
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  const SheetArguments arguments = parseSheetArguments(QCoreApplication::arguments());
  switch (arguments.outcome) {
    case SheetArguments::Outcome::Help: {
      const QByteArray help = arguments.message.toUtf8();
      std::fwrite(help.constData(), 1, static_cast<std::size_t>(help.size()), stdout);
      return 0;
    }
    case SheetArguments::Outcome::Error:
      printLine(stderr, QStringLiteral("tarvenkolm-sheet: ") + arguments.message);
      return kExitBadArguments;
    case SheetArguments::Outcome::Run:
      break;
  }

  const SheetOptions& options = arguments.options;
  const std::uint64_t seed = options.seed.value_or(SeededRandom::clockSeed());
  if (!options.seed) printLine(stderr, QStringLiteral("seed: %1").arg(seed));

  // A large buffer and no flush per line: a million lines are written in big blocks.
  std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
  SeededRandom random(seed);
  for (int i = 0; i < options.count; ++i) {
    QByteArray line = sheetJsonLine(nextSheetRecord(random, options.kinds));
    line.append('\n');
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), stdout);
  }
  const bool written = std::fflush(stdout) == 0 && !std::ferror(stdout);
  if (!written) {
    printLine(stderr, QStringLiteral("tarvenkolm-sheet: writing to standard output failed"));
    return 1;
  }
  return 0;
}
