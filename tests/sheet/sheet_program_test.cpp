/*
 * Starts the sheet tool and the checker as child processes and examines their exit codes, raw
 * bytes and parsed JSON. Output goes from the run helpers to lines, which splits it, and on to
 * records, which parses it. Fixed seeds make the runs repeatable, and one test draws the same
 * exercises in its own process to compare them byte for byte. The checker is fed both whole sheets
 * and damaged ones.
 */
#include <gtest/gtest.h>

#include <locale.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <set>

#include "exercise/kinds.h"
#include "numbers/random.h"
#include "program_run.h"
#include "sheet_record.h"
#include "sheet_writer.h"

// Runs the built programs as a user would.

namespace {

// Names no locale, so the default of runProgram holds; a test that compares locales uses
// sheetUnder.
ProgramRun run(const QString& program, const QStringList& arguments, const QByteArray& input = {}) {
  return runProgram(program, arguments, input);
}

ProgramRun sheet(const QStringList& arguments) {
  return run(QStringLiteral(SHEET_PROGRAM), arguments);
}

// The sheet written under the given locale.
QByteArray sheetUnder(const char* locale, const QStringList& arguments) {
  QProcess process;
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // LC_ALL overrides LANG and the single LC_ settings, so what the machine has set does not
  // matter.
  environment.insert(QStringLiteral("LC_ALL"), QString::fromLatin1(locale));
  process.setProcessEnvironment(environment);
  process.start(QStringLiteral(SHEET_PROGRAM), arguments);
  // A run that takes longer than two minutes is recorded as a failure, but the function still goes
  // on and returns what was read.
  EXPECT_TRUE(process.waitForFinished(120'000));
  EXPECT_EQ(process.exitCode(), 0)
      << locale << ": " << process.readAllStandardError().toStdString();
  return process.readAllStandardOutput();
}

// A sheet must end in a newline, so the split leaves an empty last piece: "a\nb\n" gives a, b and
// an empty one, which is dropped. Empty output gives an empty list and a recorded failure.
QList<QByteArray> lines(const QByteArray& out) {
  EXPECT_TRUE(out.endsWith('\n'));
  QList<QByteArray> result = out.split('\n');
  result.removeLast();
  return result;
}

// A line that does not parse is reported and still adds an empty object, so the list stays as long
// as the sheet.
QList<QJsonObject> records(const ProgramRun& result) {
  EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
  QList<QJsonObject> objects;
  for (const QByteArray& line : lines(result.out)) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
    EXPECT_TRUE(document.isObject()) << line.toStdString();
    objects.append(document.object());
  }
  return objects;
}

// Repeats fall together in the set. An object without a kind would show up as 0, which is no valid
// kind.
std::set<int> kindsOf(const QList<QJsonObject>& objects) {
  std::set<int> kinds;
  for (const QJsonObject& object : objects) kinds.insert(object["kind"].toInt());
  return kinds;
}

TEST(SheetProgram, SameSeedSameBytes) {
  const QStringList arguments{"--count", "300", "--seed", "987654321"};
  const ProgramRun first = sheet(arguments);
  const ProgramRun second = sheet(arguments);
  EXPECT_EQ(first.exitCode, 0);
  EXPECT_FALSE(first.out.isEmpty());
  EXPECT_EQ(first.out, second.out);
  EXPECT_TRUE(first.err.isEmpty()) << "a given seed is not echoed";
  // One seed higher must give other bytes; otherwise a tool that ignored its seed would pass.
  EXPECT_NE(first.out, sheet({"--count", "300", "--seed", "987654322"}).out);
}

TEST(SheetProgram, DrawsAsTheWindowDoes) {
  // The window draws the kind and then runs its generator, one source for both.
  const ProgramRun result = sheet({"--types", "1,6", "--count", "200", "--seed", "77"});
  SeededRandom random(77);
  QByteArray expected;
  for (int i = 0; i < 200; ++i) {
    // The order matters: the kind is drawn first, then the exercise takes its numbers from the
    // same source. One extra draw anywhere would shift all that follows, so this loop must change
    // together with the tool's own. The mask is not empty, so a kind is there to dereference.
    const int kind = *drawKind(random, kindMask(1) | kindMask(6));
    expected += sheetJsonLine(sheetRecord(kind, *createProblem(kind, random))) + '\n';
  }
  EXPECT_EQ(result.out, expected);
}

TEST(SheetProgram, EveryLineHasTheKeysInOrder) {
  const QByteArray keys[] = {"kind",         "generator",    "taskText",     "formula1", "formula2",
                             "questionText", "answerLabels", "answerValues", "graphs"};
  // Numbers hold no comma, so each graph's members are easy to pick out.
  static const QRegularExpression kGraphInOrder(QStringLiteral(
      R"(\{"factor":[^,]+,"base":[^,]+,"offset":[^,]+,"divisor":[^,]+,"shift":[^,}]+\})"));
  const ProgramRun result = sheet({"--count", "500", "--seed", "5"});
  const QList<QJsonObject> objects = records(result);
  ASSERT_EQ(objects.size(), 500);
  for (const QJsonObject& object : objects) {
    // The parsed object shows which members exist and their types. QJsonObject does not keep the
    // order of the text, so the order is checked on the raw lines further down.
    ASSERT_EQ(object.size(), 9);
    EXPECT_TRUE(object["kind"].isDouble());
    EXPECT_EQ(object["generator"].toString().toStdString(),
              kindInfo(object["kind"].toInt()).generatorName);
    for (const char* text : {"taskText", "formula1", "formula2", "questionText"})
      EXPECT_TRUE(object[QLatin1String(text)].isString()) << text;
    for (const char* array : {"answerLabels", "answerValues", "graphs"})
      EXPECT_TRUE(object[QLatin1String(array)].isArray()) << array;
  }
  // Inside a JSON string every quote is escaped, so ,"key": only ever starts a member.
  for (const QByteArray& line : lines(result.out)) {
    ASSERT_TRUE(line.startsWith("{\"kind\":")) << line.toStdString();
    // Each search starts where the previous key was found. In {"kind":5,"generator": the first key
    // is at 0 and the next at 9. A key that is missing or comes too early gives -1, which is below
    // the start and fails.
    qsizetype at = 0;
    for (const QByteArray& key : keys) {
      const qsizetype next = line.indexOf((key == keys[0] ? "{\"" : ",\"") + key + "\":", at);
      ASSERT_GE(next, at) << key.toStdString() << " out of order in " << line.toStdString();
      at = next;
    }
    // The pattern matches only a graph with its five members in the expected order, so a graph
    // written otherwise makes the count smaller than the array.
    const qsizetype graphCount = QJsonDocument::fromJson(line).object()["graphs"].toArray().size();
    EXPECT_EQ(QString::fromUtf8(line).count(kGraphInOrder), graphCount) << line.toStdString();
  }
}

TEST(SheetProgram, KindsAndTypesRestrictTheDraw) {
  struct Case {
    QStringList arguments;
    std::set<int> kinds;
  };
  // Types stand for groups of kinds: type 1 for 1 to 3, type 6 for 4 and 9 to 13, type 2 for kind
  // 5 alone and type 7 for kind 14 alone. The sets are compared whole, so a kind too many fails
  // just as a missing one does.
  const Case cases[] = {
      {{"--kinds", "5,8"}, {5, 8}},
      {{"--kinds", "14"}, {14}},
      {{"--types", "6"}, {4, 9, 10, 11, 12, 13}},
      {{"--types", "1"}, {1, 2, 3}},
      {{"--types", "2,7"}, {5, 14}},
      {{}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    // 600 draws: every enabled kind comes up, none missing but with a vanishing chance.
    EXPECT_EQ(kindsOf(records(sheet(c.arguments + QStringList{"--count", "600", "--seed", "11"}))),
              c.kinds);
  }
}

TEST(SheetProgram, GraphsOnlyWhereTheExercisePlots) {
  // Kind 14 comes with and without curves. Both forms are counted, because the checks in the loop
  // would also pass if one of them never came up.
  int intersectionsWithGraphs = 0;
  int intersectionsWithout = 0;
  for (const QJsonObject& object : records(sheet({"--count", "3000", "--seed", "2024"}))) {
    const int kind = object["kind"].toInt();
    const QJsonArray graphs = object["graphs"].toArray();
    // Kinds 1 to 3 plot one curve, kinds 4 to 13 none, and kind 14 depends on its second formula.
    if (kind <= 3) {
      EXPECT_EQ(graphs.size(), 1) << kind;
    } else if (kind == 14) {
      // Two curves exactly when the exercise gives two functions.
      const bool twoFunctions = !object["formula2"].toString().isEmpty();
      EXPECT_EQ(graphs.size(), twoFunctions ? 2 : 0);
      ++(twoFunctions ? intersectionsWithGraphs : intersectionsWithout);
    } else {
      EXPECT_TRUE(graphs.isEmpty()) << kind;
    }
    for (const QJsonValue& graph : graphs) {
      const QJsonObject numbers = graph.toObject();
      // Five members in number and the five names below together rule out any other member.
      EXPECT_EQ(numbers.size(), 5);
      for (const char* key : {"factor", "base", "offset", "divisor", "shift"})
        EXPECT_TRUE(numbers[QLatin1String(key)].isDouble()) << key;
    }
  }
  EXPECT_GT(intersectionsWithGraphs, 0);
  EXPECT_GT(intersectionsWithout, 0);
}

TEST(SheetProgram, WritesAsManyLinesAsAsked) {
  // Without --count a sheet has 10 exercises.
  EXPECT_EQ(lines(sheet({"--seed", "1"}).out).size(), 10);
  EXPECT_EQ(lines(sheet({"--count", "1", "--seed", "1"}).out).size(), 1);
  EXPECT_EQ(lines(sheet({"--count", "1234", "--seed", "1"}).out).size(), 1234);
  // The seed is 2^64 - 1, the largest that fits 64 unsigned bits; one more is refused in the next
  // test.
  EXPECT_EQ(lines(sheet({"--count", "2", "--seed", "18446744073709551615"}).out).size(), 2);
}

TEST(SheetProgram, RejectsBadArguments) {
  // Several rows are forms that a lenient conversion such as strtoull would take: a leading space,
  // a plus sign, or -1 wrapped round to a huge number. The 20 nines do not fit 64 bits, and a
  // range check alone would not notice a value cut down on overflow. The upper-case JSONL shows
  // that format names are matched exactly.
  const QStringList cases[] = {
      {"--bogus"},
      {"-x"},
      {"extra"},
      {"--kinds", "0"},
      {"--kinds", "15"},
      {"--kinds", "1,,2"},
      {"--kinds", "a"},
      {"--kinds", "1,"},
      {"--kinds", ",1"},
      {"--kinds", ""},
      {"--kinds", " 1"},
      {"--types", "0"},
      {"--types", "8"},
      {"--kinds", "1", "--types", "1"},
      {"--count", "0"},
      {"--count", "1000001"},
      {"--count", "ten"},
      {"--count", "-5"},
      {"--count", "1e3"},
      {"--count", "99999999999999999999"},
      {"--count"},
      {"--count", "5", "--count", "6"},
      {"--seed", "x"},
      {"--seed", "-1"},
      {"--seed=-1"},
      {"--seed", "+1"},
      {"--seed", "18446744073709551616"},
      {"--seed", "0x10"},
      {"--format", "csv"},
      {"--format", "JSONL"},
  };
  for (const QStringList& arguments : cases) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const ProgramRun result = sheet(arguments);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.out.isEmpty());
    // More than the newline alone, and just one newline: the error is a single line with text in
    // it.
    EXPECT_GT(result.err.size(), 1);
    EXPECT_TRUE(result.err.endsWith('\n'));
    EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
  }
}

TEST(SheetProgram, HelpGoesToStandardOutput) {
  const ProgramRun result = sheet({"--help"});
  EXPECT_EQ(result.exitCode, 0);
  EXPECT_TRUE(result.out.contains("--kinds"));
  // An empty error stream also means that no seed is reported when only help was asked for.
  EXPECT_TRUE(result.err.isEmpty());
}

TEST(SheetProgram, ClockSeedIsReportedAndReplays) {
  const ProgramRun first = sheet({"--count", "50", "--kinds", "1,7,14"});
  ASSERT_EQ(first.exitCode, 0);
  ASSERT_TRUE(first.err.startsWith("seed: ")) << first.err.toStdString();
  ASSERT_TRUE(first.err.endsWith('\n'));
  // "seed: " has 6 characters, so "seed: 42\n" becomes 42 after trimming.
  const QByteArray seed = first.err.sliced(6).trimmed();
  bool ok = false;
  seed.toULongLong(&ok);
  ASSERT_TRUE(ok) << seed.toStdString();
  // The kinds and the count are repeated as well, since the same seed draws other exercises from
  // another set of kinds.
  const ProgramRun again =
      sheet({"--count", "50", "--kinds", "1,7,14", "--seed", QString::fromLatin1(seed)});
  EXPECT_EQ(again.out, first.out);
}

TEST(SheetProgram, SameBytesUnderTheGermanLocale) {
  // A German desktop switches the C library to a decimal comma; the numbers must not notice.
  const locale_t german = newlocale(LC_ALL_MASK, "de_DE.UTF-8", nullptr);
  // Without the locale the tool could not switch to a decimal comma, and the comparison would pass
  // without showing anything.
  if (!german) GTEST_SKIP() << "the locale de_DE.UTF-8 is not installed on this machine";
  freelocale(german);
  const QStringList arguments{"--count", "3000", "--seed", "1871"};
  const QByteArray plain = sheetUnder("C", arguments);
  // Guards the comparison below, which two empty or cut-off outputs would pass too.
  EXPECT_EQ(lines(plain).size(), 3000);
  EXPECT_EQ(sheetUnder("de_DE.UTF-8", arguments), plain);
}

// The leftover of a logarithm of 1 that is not 1 in binary must never be an answer: only a
// typed 0 is close to 0. The checker refuses such a line.
// Under the sanitizers both programs run many times slower, and a tenth of the sheet still
// reaches the first leftover this seed used to give (line 1230).
#ifdef TARVENKOLM_SANITIZED
constexpr int kLeftoverSheet = 30'000;
#else
constexpr int kLeftoverSheet = 300'000;
#endif

TEST(SheetChecker, NoEquationOrIntersectionAnswerIsALeftoverNextToZero) {
  const QString count = QString::number(kLeftoverSheet);
  QProcess writer;
  QProcess checker;
  // The two processes must be joined before either is started. The sheet then flows straight from
  // one to the other and is not collected in this test.
  writer.setStandardOutputProcess(&checker);
  // Its count is read in English words.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
  checker.setProcessEnvironment(environment);
  writer.start(QStringLiteral(SHEET_PROGRAM),
               {"--kinds", "7,14", "--count", count, "--seed", "9800"});
  // The expected count catches a writer that ends early; without it a shorter sheet of good lines
  // would pass.
  checker.start(QStringLiteral(SHEET_CHECK_PROGRAM), {"--expect", count});
  // The writer is waited for first: once it has ended the checker meets the end of its input and
  // can finish.
  ASSERT_TRUE(writer.waitForFinished(120'000));
  ASSERT_TRUE(checker.waitForFinished(120'000));
  EXPECT_EQ(writer.exitCode(), 0);
  EXPECT_EQ(checker.exitCode(), 0) << checker.readAllStandardError().toStdString();
  EXPECT_EQ(checker.readAllStandardOutput(), (count + " exercises checked\n").toUtf8());
}

ProgramRun check(const QByteArray& input, const QStringList& arguments = {}) {
  return run(QStringLiteral(SHEET_CHECK_PROGRAM), arguments, input);
}

TEST(SheetChecker, PassesASheetAndStopsAtTheFirstBadLine) {
  const QByteArray out = sheet({"--count", "400", "--seed", "3"}).out;
  const ProgramRun good = check(out, {"--expect", "400"});
  EXPECT_EQ(good.exitCode, 0) << good.err.toStdString();
  EXPECT_EQ(good.out, "400 exercises checked\n");

  QList<QByteArray> broken = lines(out);
  // Index 2 is the third line, as the checker counts from 1. The line stays valid JSON, but its
  // answer value is now a word instead of a number.
  QJsonObject third = QJsonDocument::fromJson(broken[2]).object();
  third["answerValues"] = QJsonArray{"keine Zahl"};
  broken[2] = QJsonDocument(third).toJson(QJsonDocument::Compact);
  broken[5] = "{}";
  // join puts newlines only between the lines, so the last one is added back by hand.
  const ProgramRun bad = check(broken.join('\n') + '\n');
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_TRUE(bad.err.startsWith("line 3: ")) << bad.err.toStdString();

  // All 400 lines are good here; the wrong number alone makes the checker fail.
  EXPECT_EQ(check(out, {"--expect", "401"}).exitCode, 1);
  // An empty sheet is a failure even when no count is expected, so a writer that printed nothing
  // does not go unnoticed.
  EXPECT_EQ(check({}).exitCode, 1);
}

}  // namespace
