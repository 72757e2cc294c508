/*
 * Calls parseSheetArguments directly, without starting a program, and checks what it makes of an
 * argument list. The result is one of three outcomes: Run with the options filled in, Error with a
 * message, or Help with the help text in that same message field. Table rows hold the arguments
 * and what must come out, with limits tried at the last good value in one table and one past it in
 * the other.
 */
#include "sheet_options.h"

#include <gtest/gtest.h>

#include "exercise/class_code.h"

namespace {

// The parser is given a full argument list, so the program name goes in front, as it would in a
// real process.
SheetArguments parse(const QStringList& arguments) {
  return parseSheetArguments(QStringList{"tarvenkolm-sheet"} + arguments);
}

// A row that leaves out the last two fields expects JSONL and no output name. An empty seed means
// that none was given, which is not the same as seed 0.
struct GoodCase {
  QStringList arguments;
  KindSet kinds;
  int count;
  std::optional<std::uint64_t> seed;
  SheetFormat format = SheetFormat::Jsonl;
  QString output = {};
};

// Built by the encoder from type 4 and seed 31415, so the rows that parse it check that both
// values come back.
const QString kCode = QString::fromStdString(classCodeText({kindMask(4), 31415}));

// Changes the first character to one that surely differs: 2 becomes 3, everything else becomes 2.
// Length and hyphens stay, so the code is wrong in content and not in shape. The code must not be
// empty.
QString typoOf(QString code) {
  code[0] = code[0] == u'2' ? u'3' : u'2';
  return code;
}

TEST(SheetOptions, ReadsGoodArguments) {
  // With no arguments the result is all kinds, 10 exercises and no seed. A repeated kind counts
  // once: "7,7" gives only the bit of kind 7. Types widen to their kinds, so type 7 gives kind 14.
  // The code is also taken in small letters without hyphens.
  const GoodCase cases[] = {
      {{}, kAllKinds, 10, std::nullopt},
      {{"--kinds", "1,4,14"}, KindSet(kindBit(1) | kindBit(4) | kindBit(14)), 10, std::nullopt},
      {{"--kinds", "7,7"}, kindBit(7), 10, std::nullopt},
      {{"--types", "1,6"}, KindSet(kindMask(1) | kindMask(6)), 10, std::nullopt},
      {{"--types=7"}, kindBit(14), 10, std::nullopt},
      {{"--types", "1,2,3,4,5,6,7"}, kAllKinds, 10, std::nullopt},
      {{"--count", "1"}, kAllKinds, 1, std::nullopt},
      {{"--count=1000000"}, kAllKinds, 1000000, std::nullopt},
      {{"--seed", "0"}, kAllKinds, 10, 0},
      {{"--seed", "18446744073709551615"}, kAllKinds, 10, 18446744073709551615ull},
      {{"--format", "jsonl", "--count", "3", "--seed", "42", "--kinds", "2"}, kindBit(2), 3, 42},
      {{"--output", "a.jsonl"}, kAllKinds, 10, std::nullopt, SheetFormat::Jsonl, "a.jsonl"},
      {{"--format", "pdf", "--output", "a.pdf"},
       kAllKinds,
       10,
       std::nullopt,
       SheetFormat::Pdf,
       "a.pdf"},
      {{"--format=pdf", "--output=b.pdf", "--count", "200", "--seed", "1073741823"},
       kAllKinds,
       200,
       1073741823,
       SheetFormat::Pdf,
       "b.pdf"},
      {{"--code", kCode}, kindMask(4), 10, 31415},
      {{"--code", kCode.toLower().remove(u'-'), "--count", "7", "--format", "pdf", "--output",
        "c.pdf"},
       kindMask(4),
       7,
       31415,
       SheetFormat::Pdf,
       "c.pdf"},
  };
  for (const GoodCase& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const SheetArguments result = parse(c.arguments);
    // The options mean something only after Run, so a refused row stops the test here with the
    // parser's message.
    ASSERT_EQ(result.outcome, SheetArguments::Outcome::Run) << result.message.toStdString();
    EXPECT_EQ(result.options.kinds, c.kinds);
    EXPECT_EQ(result.options.count, c.count);
    EXPECT_EQ(result.options.seed, c.seed);
    EXPECT_EQ(result.options.format, c.format);
    EXPECT_EQ(result.options.output, c.output);
  }
}

TEST(SheetOptions, RefusesWhatAWorksheetCannotHold) {
  struct BadCase {
    QStringList arguments;
    const char* named;  // the message names what is wrong
  };
  // A PDF is held to tighter limits than JSONL: 201 exercises are refused though JSONL takes
  // 1000000, and seed 1073741824, which is 2^30, is one too many. A code already fixes kinds and
  // seed, so it cannot stand beside --seed, --kinds or --types.
  const BadCase cases[] = {
      {{"--format", "pdf"}, "--output"},
      {{"--format", "pdf", "--output", ""}, "--output"},
      {{"--output", ""}, "--output"},
      {{"--format", "pdf", "--output", "a.pdf", "--count", "201"}, "1 to 200"},
      {{"--format", "pdf", "--output", "a.pdf", "--seed", "1073741824"}, "0 to 1073741823"},
      {{"--code", kCode, "--seed", "1"}, "--code"},
      {{"--code", kCode, "--kinds", "1"}, "--code"},
      {{"--code", kCode, "--types", "1"}, "--code"},
      {{"--code", typoOf(kCode)}, "invalid class code"},
      {{"--code", ""}, "invalid class code"},
      {{"--code", kCode, "--code", kCode}, "more than once"},
      {{"--format", "pdf", "--output", "a.pdf", "--output", "b.pdf"}, "more than once"},
  };
  for (const BadCase& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const SheetArguments result = parse(c.arguments);
    EXPECT_EQ(result.outcome, SheetArguments::Outcome::Error);
    EXPECT_TRUE(result.message.contains(QString::fromUtf8(c.named)))
        << result.message.toStdString();
  }
}

TEST(SheetOptions, HelpWinsAndNamesEveryOption) {
  // The second list also holds a count of 0, which alone would be an error, yet the outcome must
  // still be Help.
  for (const QStringList& arguments : {QStringList{"--help"}, QStringList{"-h", "--count", "0"}}) {
    const SheetArguments result = parse(arguments);
    ASSERT_EQ(result.outcome, SheetArguments::Outcome::Help);
    for (const char* option :
         {"--kinds", "--types", "--count", "--seed", "--code", "--format", "--output"})
      EXPECT_TRUE(result.message.contains(QLatin1String(option))) << option;
  }
}

}  // namespace
