/*
 * Parses the arguments, then hands standard input line by line to sheetLineProblem, which judges
 * each line by itself; the number of lines is compared only after the input has ended. Complaints
 * go to standard error through printLine, the help and the closing count to standard output
 * through writeOut, so a failed write there also ends in exit 1.
 */
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <iostream>
#include <string>

#include "sheet_check.h"
#include "sheet_output.h"
#include "sheet_translations.h"

// Reads a sheet on standard input and stops at the first line that breaks its invariants.
// Exit 0 when every line holds (and, with --expect N, there were exactly N), 1 on the first
// failure, 2 on bad arguments.

namespace {

constexpr int kExitBadArguments = 2;

// Line breaks become blanks, so a message that quotes an argument or a piece of the sheet still
// fills exactly one line.
void printLine(std::FILE* stream, QString text) {
  text.replace(u'\n', u' ').replace(u'\r', u' ');
  const QByteArray bytes = text.toUtf8() + '\n';
  std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
}

int badArguments(const QString& problem) {
  printLine(stderr, QStringLiteral("tarvenkolm-sheet-check: ") + problem);
  return kExitBadArguments;
}

// Only plain digits: no sign, no blank, no exponent.
bool isDigits(const QString& text) {
  // The empty text needs its own test, because all_of holds for an empty range.
  return !text.isEmpty() &&
         std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The first step that fails skips the rest, and a failing finish counts as much as a failing
// write.
int writeOut(const QByteArray& text) {
  SheetOutput output(QStringLiteral("-"));
  if (output.open() && output.write(text) && output.finish()) return 0;
  printLine(stderr, QStringLiteral("tarvenkolm-sheet-check: ") +
                        writeFailureLine(output.path(), output.errorNumber()));
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  // Has to precede the options, whose descriptions are translated as they are built.
  installSheetTranslations();
  QCommandLineParser parser;
  parser.setApplicationDescription(QCoreApplication::translate(
      "SheetCheck", "Checks a tarvenkolm-sheet JSON-lines sheet read from standard input."));
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QCoreApplication::translate("SheetCheck", "Shows this help."));
  const QCommandLineOption expect(
      QStringLiteral("expect"),
      QCoreApplication::translate("SheetCheck", "The number of lines there must be."),
      QStringLiteral("N"));
  parser.addOptions({help, expect});
  // parse, unlike process, leaves the exit to the caller, so a bad option ends with code 2 here.
  if (!parser.parse(QCoreApplication::arguments())) return badArguments(parser.errorText());
  if (parser.isSet(help)) return writeOut(parser.helpText().toUtf8());
  if (!parser.positionalArguments().isEmpty())
    return badArguments(QCoreApplication::translate("SheetCheck", "unexpected argument \"%1\"")
                            .arg(parser.positionalArguments().first()));
  // value() would quietly take the last of several.
  if (parser.values(expect).size() > 1)
    return badArguments(QCoreApplication::translate("SheetCheck", "--expect given more than once"));
  // -1 stands for no expectation; digits alone can never produce it.
  long long expected = -1;
  if (parser.isSet(expect)) {
    const QString text = parser.value(expect);
    bool ok = false;
    // ok stays false for "+5", which isDigits refuses, and turns false for digits too large for a
    // long long.
    expected = isDigits(text) ? text.toLongLong(&ok, 10) : -1;
    if (!ok)
      return badArguments(
          QCoreApplication::translate("SheetCheck", "--expect: \"%1\" is not a whole number")
              .arg(text));
  }

  std::ios::sync_with_stdio(false);
  std::string text;
  long long lineNumber = 0;
  while (std::getline(std::cin, text)) {
    ++lineNumber;
    // Wraps the buffer of text without copying, so line is valid only until the next getline.
    const QByteArray line =
        QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size()));
    if (const auto problem = sheetLineProblem(line)) {
      printLine(
          stderr,
          QCoreApplication::translate("SheetCheck", "line %1: %2").arg(lineNumber).arg(*problem));
      return 1;
    }
  }
  // Empty input fails even without --expect.
  if (lineNumber == 0 || (expected >= 0 && lineNumber != expected)) {
    printLine(stderr, expected >= 0
                          ? QCoreApplication::translate("SheetCheck", "%1 lines read, %2 expected")
                                .arg(lineNumber)
                                .arg(expected)
                          : QCoreApplication::translate("SheetCheck", "no line read"));
    return 1;
  }
  // translate takes its count as an int, so a larger one is capped rather than wrapped.
  const int checked = static_cast<int>(std::min<long long>(lineNumber, INT_MAX));
  return writeOut(
      QCoreApplication::translate("SheetCheck", "%n exercise(s) checked", nullptr, checked)
          .toUtf8() +
      '\n');
}
