#include <QCoreApplication>
#include <QGuiApplication>
#include <QSaveFile>
#include <cstdio>
#include <cstring>
#include <memory>

#include "exercise/class_code.h"
#include "numbers/random.h"
#include "sheet_options.h"
#include "sheet_record.h"
#include "sheet_writer.h"
#include "worksheet_pdf.h"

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

// A worksheet needs fonts and a paint engine, so a GUI application; JSON lines start faster
// without one. The parser below has the last word; this only picks the application object.
bool asksForPdf(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--format=pdf") == 0) return true;
    if (std::strcmp(argv[i], "--format") == 0 && i + 1 < argc &&
        std::strcmp(argv[i + 1], "pdf") == 0)
      return true;
  }
  return false;
}

// Standard error carries the seed and code lines and one line per failure, which scripts read:
// the platform's chatter about the desktop session (no runtime folder, no screen) stays out.
void keepOnlySeriousMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) printLine(stderr, message);
}

std::unique_ptr<QCoreApplication> makeApplication(int& argc, char** argv) {
  if (!asksForPdf(argc, argv)) return std::make_unique<QCoreApplication>(argc, argv);
  // Printing needs no screen: without a platform chosen, the one that needs none.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(keepOnlySeriousMessages);
  return std::make_unique<QGuiApplication>(argc, argv);
}

int writeJsonLines(const SheetOptions& options, std::uint64_t seed) {
  SeededRandom random(seed);
  if (!options.output.isEmpty()) {
    QSaveFile file(options.output);
    bool written = file.open(QIODevice::WriteOnly);
    for (int i = 0; written && i < options.count; ++i) {
      QByteArray line = sheetJsonLine(nextSheetRecord(random, options.kinds));
      line.append('\n');
      written = file.write(line) == line.size();
    }
    if (written && file.commit()) return 0;
    printLine(stderr, QStringLiteral("tarvenkolm-sheet: cannot write %1: %2")
                          .arg(options.output, file.errorString()));
    return 1;
  }
  // A large buffer and no flush per line: a million lines are written in big blocks.
  std::setvbuf(stdout, outputBuffer, _IOFBF, sizeof outputBuffer);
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

}  // namespace

int main(int argc, char** argv) {
  const std::unique_ptr<QCoreApplication> app = makeApplication(argc, argv);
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
  const bool pdf = options.format == SheetFormat::Pdf;
  std::uint64_t seed = 0;
  if (options.seed) {
    seed = *options.seed;
  } else {
    // A worksheet always prints its code, so its fresh seed comes from the code's range.
    seed = pdf ? SeededRandom(SeededRandom::clockSeed()).below(int{kClassCodeSeedLimit})
               : SeededRandom::clockSeed();
    printLine(stderr, QStringLiteral("seed: %1").arg(seed));
    if (seed < kClassCodeSeedLimit)
      printLine(stderr, QStringLiteral("code: %1")
                            .arg(QString::fromStdString(classCodeText({options.kinds, seed}))));
  }
  if (!pdf) return writeJsonLines(options, seed);

  const WorksheetResult result =
      writeWorksheet(options.output, {options.kinds, seed}, options.count);
  if (!result.error.isEmpty()) {
    printLine(stderr, QStringLiteral("tarvenkolm-sheet: ") + result.error);
    return 1;
  }
  return 0;
}
