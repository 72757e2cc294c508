/*
 * Turns a command line into settings for a run, a help text or a one-line error. Qt's parser
 * splits the options, then the checks go from the general to the particular: parser errors, help,
 * stray arguments, repeats and forbidden combinations, and last the values one by one. The first
 * problem ends the work through failure, so the options mean something only when the outcome is
 * Run. The format is read before output, count and seed, because pdf demands an output and narrows
 * the other two ranges.
 */
#include "sheet_options.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <algorithm>

#include "exercise/class_code.h"

namespace {

// Only plain digits: Qt's number conversion would also let blanks and a sign through.
bool isDigits(const QString& text) {
  // The empty text needs its own test, since all_of holds for an empty range. Digits alone say
  // nothing about size, so callers still check the conversion's ok flag for overflow.
  return !text.isEmpty() &&
         std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The options keep their defaults here; only the message is meant to be used.
SheetArguments failure(const QString& message) {
  SheetArguments result;
  result.outcome = SheetArguments::Outcome::Error;
  result.message = message;
  return result;
}

// An empty problem marks success. With a problem set, kinds may already hold the entries before
// the bad one, so the problem has to be tested first.
struct ListReading {
  KindSet kinds = 0;
  QString problem;
};

// "1,4,14": each entry a number in 1..last, mapped to its kinds and joined.
ListReading readList(const QString& text, int last, bool byKind) {
  ListReading reading;
  // split keeps empty parts, so "1,,4", "1," and an empty text each yield an empty entry, which is
  // refused below as not a number.
  for (const QString& entry : text.split(u',')) {
    bool ok = false;
    // ok stays false when the entry is not all digits, and toInt leaves it false for a number too
    // large for int, such as 99999999999. One test covers both cases.
    const int number = isDigits(entry) ? entry.toInt(&ok, 10) : 0;
    if (!ok) {
      reading.problem =
          byKind ? QCoreApplication::translate(
                       "SheetOptions", "--kinds: \"%1\" is not a comma-separated list of numbers")
                       .arg(text)
                 : QCoreApplication::translate(
                       "SheetOptions", "--types: \"%1\" is not a comma-separated list of numbers")
                       .arg(text);
      return reading;
    }
    // A 0 passes the digit test and is caught here, as is 8 when last is 7. This message names the
    // single entry, while the one above quotes the whole list.
    if (number < 1 || number > last) {
      reading.problem = byKind ? QCoreApplication::translate(
                                     "SheetOptions", "--kinds: %1 is not a kind from 1 to %2")
                                     .arg(entry)
                                     .arg(last)
                               : QCoreApplication::translate(
                                     "SheetOptions", "--types: %1 is not a menu tag from 1 to %2")
                                     .arg(entry)
                                     .arg(last);
      return reading;
    }
    // Joining bits makes order and repeats irrelevant: "4,1,4" gives the same set as "1,4".
    reading.kinds |= byKind ? kindBit(number) : kindMask(number);
  }
  return reading;
}

}  // namespace

// The result starts from the defaults of SheetOptions and changes only what was given: "--count 5"
// alone leaves all kinds enabled, the seed unset and the format jsonl.
SheetArguments parseSheetArguments(const QStringList& arguments) {
  QCommandLineParser parser;
  parser.setApplicationDescription(QCoreApplication::translate(
      "SheetOptions",
      "Draws exercises as \"Nächste Aufgabe\" does and writes them as JSON lines, "
      "or as a printable worksheet with its answer key."));
  // Our own help option: Qt's built-in one also brings --help-all, which means nothing here.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QCoreApplication::translate("SheetOptions", "Shows this help."));
  const QCommandLineOption kinds(
      QStringLiteral("kinds"),
      QCoreApplication::translate("SheetOptions", "Exercise kinds 1 to 14, e.g. 1,4,14."),
      QStringLiteral("LIST"));
  const QCommandLineOption types(
      QStringLiteral("types"),
      QCoreApplication::translate("SheetOptions", "Menu tags 1 to 7; takes all kinds of each tag."),
      QStringLiteral("LIST"));
  const QCommandLineOption count(
      QStringLiteral("count"),
      QCoreApplication::translate("SheetOptions",
                                  "Number of exercises, 1 to 1000000, for pdf 1 to 200 (10)."),
      QStringLiteral("N"));
  const QCommandLineOption seed(
      QStringLiteral("seed"),
      QCoreApplication::translate(
          "SheetOptions",
          "Unsigned 64-bit seed, for pdf 0 to 1073741823; without it and --code the "
          "clock seeds and \"seed: S\" (then \"code: C\") goes to standard error."),
      QStringLiteral("S"));
  const QCommandLineOption code(
      QStringLiteral("code"),
      QCoreApplication::translate(
          "SheetOptions",
          "Class code printed on a worksheet, e.g. KER3-B8GA-XK: the same kinds and "
          "seed again. Not with --seed, --kinds or --types."),
      QStringLiteral("C"));
  const QCommandLineOption format(
      QStringLiteral("format"),
      QCoreApplication::translate(
          "SheetOptions",
          "jsonl (the default): one JSON line per exercise; pdf: an A4 worksheet with "
          "its answer key, needs --output."),
      QStringLiteral("FORMAT"));
  const QCommandLineOption output(
      QStringLiteral("output"),
      QCoreApplication::translate(
          "SheetOptions",
          "File to write, - for standard output; a file is replaced only once "
          "complete, a device or pipe is written to."),
      QStringLiteral("FILE"));
  parser.addOptions({help, kinds, types, count, seed, code, format, output});

  // parse only reports an error, where QCommandLineParser::process would print it and end the
  // program; here the caller decides what to do.
  if (!parser.parse(arguments)) return failure(parser.errorText());
  // Asked before the checks of values and combinations, so "--help --count 0" still shows the
  // help. An option unknown to the parser has already failed above.
  if (parser.isSet(help)) {
    SheetArguments result;
    result.outcome = SheetArguments::Outcome::Help;
    result.message = parser.helpText();
    return result;
  }
  if (!parser.positionalArguments().isEmpty())
    return failure(QCoreApplication::translate("SheetOptions", "unexpected argument \"%1\"")
                       .arg(parser.positionalArguments().first()));
  // A repeated option would leave it to the reader which one counts.
  for (const QCommandLineOption* option :
       {&kinds, &types, &count, &seed, &code, &format, &output}) {
    // values lists every occurrence of an option. After this loop each one has at most one value,
    // so the calls of value below are unambiguous.
    if (parser.values(*option).size() > 1)
      return failure(QCoreApplication::translate("SheetOptions", "--%1 given more than once")
                         .arg(option->names().first()));
  }
  if (parser.isSet(kinds) && parser.isSet(types))
    return failure(
        QCoreApplication::translate("SheetOptions", "--kinds and --types cannot be combined"));
  // A class code stands for both kinds and seed, and its block at the end would silently overwrite
  // whatever these options had set. A count, format or output may still go with it.
  if (parser.isSet(code) && (parser.isSet(seed) || parser.isSet(kinds) || parser.isSet(types)))
    return failure(QCoreApplication::translate(
        "SheetOptions", "--code cannot be combined with --seed, --kinds or --types"));

  SheetArguments result;
  result.outcome = SheetArguments::Outcome::Run;
  SheetOptions& options = result.options;
  // The comparison is exact, so "PDF" is refused. Jsonl needs no assignment because it is the
  // default.
  if (parser.isSet(format)) {
    const QString text = parser.value(format);
    if (text == QStringLiteral("pdf"))
      options.format = SheetFormat::Pdf;
    else if (text != QStringLiteral("jsonl"))
      return failure(QCoreApplication::translate(
                         "SheetOptions", "--format: \"%1\" is not a known format (jsonl, pdf)")
                         .arg(text));
  }
  const bool pdf = options.format == SheetFormat::Pdf;
  if (parser.isSet(output)) {
    options.output = parser.value(output);
    // An empty name in SheetOptions means standard output, so "--output=" has to be refused here
    // or it would pass for that. A "-" is accepted, for pdf too.
    if (options.output.isEmpty())
      return failure(
          QCoreApplication::translate("SheetOptions", "--output: the file name is empty"));
  } else if (pdf) {
    return failure(QCoreApplication::translate("SheetOptions", "--format pdf needs --output FILE"));
  }
  if (parser.isSet(kinds) || parser.isSet(types)) {
    const bool byKind = parser.isSet(kinds);
    // The two options exclude each other by now, so one flag picks the text, the upper limit and
    // the mapping to kinds.
    const ListReading reading = byKind ? readList(parser.value(kinds), kKindCount, true)
                                       : readList(parser.value(types), kTagCount, false);
    if (!reading.problem.isEmpty()) return failure(reading.problem);
    options.kinds = reading.kinds;
  }
  if (parser.isSet(count)) {
    const QString text = parser.value(count);
    bool ok = false;
    // Base 10 is given explicitly, and leading zeros do no harm: "007" reads as 7.
    const int n = isDigits(text) ? text.toInt(&ok, 10) : 0;
    // The same count can be fine for one format and too large for the other: 500 passes for jsonl
    // but not for pdf, which ends at 200.
    const int most = pdf ? kMaxWorksheetCount : kMaxSheetCount;
    if (!ok || n < 1 || n > most)
      return failure(
          (pdf ? QCoreApplication::translate(
                     "SheetOptions", "--count: \"%1\" is not a whole number from 1 to %2 for pdf")
               : QCoreApplication::translate("SheetOptions",
                                             "--count: \"%1\" is not a whole number from 1 to %2"))
              .arg(text)
              .arg(most));
    options.count = n;
  }
  if (parser.isSet(seed)) {
    const QString text = parser.value(seed);
    bool ok = false;
    // The unsigned 64-bit conversion takes the whole range the message names;
    // 18446744073709551616, one more than the largest, leaves ok false.
    const qulonglong value = isDigits(text) ? text.toULongLong(&ok, 10) : 0;
    if (!ok)
      return failure(
          QCoreApplication::translate(
              "SheetOptions", "--seed: \"%1\" is not a whole number from 0 to 18446744073709551615")
              .arg(text));
    // The worksheet prints its class code, and a code holds only the smaller range.
    if (pdf && value >= kClassCodeSeedLimit)
      return failure(QCoreApplication::translate(
                         "SheetOptions", "--seed: %1 is outside 0 to %2, the seeds of a worksheet")
                         .arg(text)
                         .arg(kClassCodeSeedLimit - 1));
    options.seed = static_cast<std::uint64_t>(value);
  }
  if (parser.isSet(code)) {
    // A string_view does not own its bytes, so the UTF-8 text stays in a named variable for both
    // readings below.
    const QByteArray text = parser.value(code).toUtf8();
    const std::optional<ClassCode> read = readClassCode(std::string_view(text.data(), text.size()));
    // Asked only after the reading failed: it chooses the message and never lets a code through.
    if (!read && isClassCodeOfOtherVersion(std::string_view(text.data(), text.size())))
      return failure(QCoreApplication::translate("SheetOptions", "class code of another version"));
    if (!read) return failure(QCoreApplication::translate("SheetOptions", "invalid class code"));
    // Both are taken from the code together, since the same exercises come again only with the
    // same kinds and the same seed.
    options.kinds = read->kinds;
    options.seed = read->seed;
  }
  return result;
}
