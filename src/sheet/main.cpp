#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include "exercise/class_code.h"
#include "numbers/random.h"
#include "sheet_options.h"
#include "sheet_output.h"
#include "sheet_record.h"
#include "sheet_translations.h"
#include "sheet_writer.h"
#include "worksheet_pdf.h"

namespace {

constexpr int kExitBadArguments = 2;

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

// The sheet, or the help, to its output; the line naming the failure when that fails.
int writeOut(SheetOutput& output, const std::function<bool(SheetOutput&)>& content) {
  if (output.open() && content(output) && output.finish()) return 0;
  printLine(stderr, QStringLiteral("tarvenkolm-sheet: ") +
                        writeFailureLine(output.path(), output.errorNumber()));
  return 1;
}

bool writeJsonLines(SheetOutput& output, const SheetOptions& options, std::uint64_t seed) {
  SeededRandom random(seed);
  QByteArray line;
  for (int i = 0; i < options.count; ++i) {
    line = sheetJsonLine(nextSheetRecord(random, options.kinds));
    line.append('\n');
    if (!output.write(line)) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::unique_ptr<QCoreApplication> app = makeApplication(argc, argv);
  installSheetTranslations();
  const SheetArguments arguments = parseSheetArguments(QCoreApplication::arguments());
  switch (arguments.outcome) {
    case SheetArguments::Outcome::Help: {
      SheetOutput output(QStringLiteral("-"));
      return writeOut(output,
                      [&](SheetOutput& out) { return out.write(arguments.message.toUtf8()); });
    }
    case SheetArguments::Outcome::Error:
      printLine(stderr, QStringLiteral("tarvenkolm-sheet: ") + arguments.message);
      return kExitBadArguments;
    case SheetArguments::Outcome::Run:
      break;
  }

  const SheetOptions& options = arguments.options;
  const bool pdf = options.format == SheetFormat::Pdf;
  const bool fresh = !options.seed;
  std::uint64_t seed = 0;
  if (options.seed) {
    seed = *options.seed;
  } else {
    // A worksheet always prints its code, so its fresh seed comes from the code's range.
    seed = pdf ? SeededRandom(SeededRandom::clockSeed()).below(int{kClassCodeSeedLimit})
               : SeededRandom::clockSeed();
  }
  const QString path = options.output.isEmpty() ? QStringLiteral("-") : options.output;
  int status = 0;
  if (pdf) {
    const WorksheetResult result = writeWorksheet(path, {options.kinds, seed}, options.count);
    if (!result.error.isEmpty())
      printLine(stderr, QStringLiteral("tarvenkolm-sheet: ") + result.error);
    status = result.error.isEmpty() ? 0 : 1;
  } else {
    SheetOutput output(path);
    status = writeOut(output, [&](SheetOutput& out) { return writeJsonLines(out, options, seed); });
  }
  // Only a sheet that exists is worth making again.
  if (status == 0 && fresh) {
    printLine(stderr, QStringLiteral("seed: %1").arg(seed));
    if (seed < kClassCodeSeedLimit)
      printLine(stderr, QStringLiteral("code: %1")
                            .arg(QString::fromStdString(classCodeText({options.kinds, seed}))));
  }
  return status;
}
