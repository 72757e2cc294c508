#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>
#include <iostream>
#include <string>

#include "sheet_check.h"

// Reads a sheet on standard input and stops at the first line that breaks its invariants.
// Exit 0 when every line holds (and, with --expect N, there were exactly N), 1 on the first
// failure, 2 on bad arguments.

namespace {

void printLine(std::FILE* stream, const QString& text) {
  const QByteArray bytes = text.toUtf8() + '\n';
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCommandLineParser parser;
  parser.setApplicationDescription(
      QStringLiteral("Checks a tarvenkolm-sheet JSON-lines sheet read from standard input."));
  const QCommandLineOption expect(QStringLiteral("expect"),
                                  QStringLiteral("The number of lines there must be."),
                                  QStringLiteral("N"));
  parser.addOption(expect);
  if (!parser.parse(QCoreApplication::arguments()) || !parser.positionalArguments().isEmpty()) {
    printLine(stderr, QStringLiteral("tarvenkolm-sheet-check: ") +
                          (parser.errorText().isEmpty() ? QStringLiteral("unexpected argument")
                                                        : parser.errorText()));
    return 2;
  }
  bool expectOk = true;
  const long long expected =
      parser.isSet(expect) ? parser.value(expect).toLongLong(&expectOk, 10) : -1;
  if (!expectOk) {
    printLine(stderr, QStringLiteral("tarvenkolm-sheet-check: --expect needs a number"));
    return 2;
  }

  std::ios::sync_with_stdio(false);
  std::string text;
  long long lineNumber = 0;
  while (std::getline(std::cin, text)) {
    ++lineNumber;
    const QByteArray line =
        QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size()));
    if (const auto problem = sheetLineProblem(line)) {
      printLine(stderr, QStringLiteral("line %1: %2").arg(lineNumber).arg(*problem));
      return 1;
    }
  }
  if (lineNumber == 0 || (expected >= 0 && lineNumber != expected)) {
    printLine(stderr, QStringLiteral("%1 lines read, %2 expected")
                          .arg(lineNumber)
                          .arg(expected >= 0 ? QString::number(expected) : QStringLiteral("some")));
    return 1;
  }
  printLine(stdout, QStringLiteral("%1 exercises checked").arg(lineNumber));
  return 0;
}
