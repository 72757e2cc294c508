/*
 * Starts the sheet tool and its checker as child processes under chosen locales and compares exit
 * codes and wording with fixed English and German texts. Two small wrappers hand arguments, input
 * and locale to runProgram, and table rows pair each call with the text it must print. The last
 * test also gathers class codes from the README, the docs, the man pages and both help texts and
 * puts each through readClassCode. The program paths and the source folder come in as macros, so
 * the programs must be built and the source tree must be in place when these tests run.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include "exercise/class_code.h"
#include "program_run.h"

// The sheet tools speak the user's language: German under a German locale, English elsewhere,
// Qt's own messages included.

namespace {

// Also part of a lookup key: the last test files its German help text under "--help " plus this
// name and later asks for "--help de_DE.UTF-8", so both must change together.
constexpr const char* kGerman = "de_DE.UTF-8";

ProgramRun sheet(const QStringList& arguments, const char* locale) {
  return runProgram(QStringLiteral(SHEET_PROGRAM), arguments, {}, locale);
}

// The checker reads sheet lines from its input, so this wrapper takes the bytes to feed it, while
// the sheet wrapper above passes none.
ProgramRun check(const QStringList& arguments, const QByteArray& input, const char* locale) {
  return runProgram(QStringLiteral(SHEET_CHECK_PROGRAM), arguments, input, locale);
}

TEST(SheetLanguage, ErrorLinesFollowTheLocale) {
  // The two class codes differ only in their last character, Q against P, yet must be refused for
  // different reasons: one is no code at all, the other belongs to another version.
  const struct {
    QStringList arguments;
    const char* english;
    const char* german;
  } cases[] = {
      {{"--count", "0"},
       "--count: \"0\" is not a whole number from 1 to 1000000",
       "--count: „0“ ist keine ganze Zahl von 1 bis 1000000"},
      {{"--kinds", "15"},
       "--kinds: 15 is not a kind from 1 to 14",
       "--kinds: 15 ist keine Aufgabenart von 1 bis 14"},
      {{"--code", "KER3-B8GA-XQ"}, "invalid class code", "Code ungültig"},
      {{"--code", "KER3-B8GA-XP"},
       "class code of another version",
       "Dieser Code stammt aus einer anderen Version"},
      {{"--format", "pdf"},
       "--format pdf needs --output FILE",
       "--format pdf braucht --output DATEI"},
      {{"--seed", "1", "--seed", "2"},
       "--seed given more than once",
       "--seed mehr als einmal angegeben"},
      // Qt's own messages, in Qt's own German.
      {{"--bogus"}, "Unknown option 'bogus'.", "Unbekannte Option 'bogus'."},
      {{"--count"}, "Missing value after '--count'.", "Nach '--count' fehlt der Wert."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const ProgramRun english = sheet(c.arguments, "C");
    const ProgramRun german = sheet(c.arguments, kGerman);
    // Exit code 2 stands for refused arguments and must not depend on the language.
    EXPECT_EQ(english.exitCode, 2);
    EXPECT_EQ(german.exitCode, 2);
    // The whole of standard error is compared, not a part of it: for --count 0 it is
    // "tarvenkolm-sheet: ", the message and one newline. An extra line, such as a usage hint or a
    // reported seed, would fail here.
    EXPECT_EQ(QString::fromUtf8(english.err),
              QStringLiteral("tarvenkolm-sheet: %1\n").arg(QString::fromUtf8(c.english)));
    EXPECT_EQ(QString::fromUtf8(german.err),
              QStringLiteral("tarvenkolm-sheet: %1\n").arg(QString::fromUtf8(c.german)));
  }
}

TEST(SheetLanguage, HelpFollowsTheLocale) {
  // A named English locale, where the error test uses plain C, so English is tried under both
  // kinds of name.
  const QString english = QString::fromUtf8(sheet({"--help"}, "en_GB.UTF-8").out);
  const QString german = QString::fromUtf8(sheet({"--help"}, kGerman).out);
  for (const char* text : {"Usage:", "Options:", "Shows this help.", "Exercise kinds 1 to 14"})
    EXPECT_TRUE(english.contains(QString::fromUtf8(text))) << text;
  for (const char* text : {"Aufruf:", "Optionen:", "Zeigt diese Hilfe.", "Aufgabenarten 1 bis 14"})
    EXPECT_TRUE(german.contains(QString::fromUtf8(text))) << text;
  // The options and their value names are the same words in both.
  for (const char* option : {"--kinds <LIST>", "--count <N>", "--code <C>", "--output <FILE>"}) {
    EXPECT_TRUE(english.contains(QLatin1String(option))) << option;
    EXPECT_TRUE(german.contains(QLatin1String(option))) << option;
  }
}

TEST(SheetCheckLanguage, CountsInTheUsersLanguage) {
  // One valid line ending in its newline, so line + line is a two-line sheet. That gives the
  // singular and the plural wording from a single run, and shows that the checker accepts the same
  // exercise twice.
  const QByteArray line = sheet({"--count", "1", "--seed", "4"}, "C").out;
  const struct {
    QByteArray input;
    const char* locale;
    const char* said;
  } cases[] = {
      {line, "C", "1 exercise checked\n"},           {line + line, "C", "2 exercises checked\n"},
      {line, "fr_FR.UTF-8", "1 exercise checked\n"},  // no French: English
      {line, kGerman, "1 Aufgabe geprüft\n"},        {line + line, kGerman, "2 Aufgaben geprüft\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.locale);
    const ProgramRun result = check({}, c.input, c.locale);
    EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_EQ(result.out, QByteArray(c.said));
  }
  const ProgramRun bad = check({}, "{}\n", kGerman);
  EXPECT_EQ(bad.exitCode, 1);
  EXPECT_TRUE(bad.err.startsWith("Zeile 1: die Schlüssel sind")) << bad.err.toStdString();
}

TEST(SheetCheckLanguage, ArgumentsAreCheckedAndHelpIsThere) {
  const ProgramRun help = check({"--help"}, {}, kGerman);
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.out.contains("--expect <N>")) << help.out.toStdString();
  EXPECT_TRUE(help.out.contains("Aufruf:")) << help.out.toStdString();
  const struct {
    QStringList arguments;
    const char* german;
  } cases[] = {
      {{"--expect", "-5"}, "--expect: „-5“ ist keine ganze Zahl"},
      {{"--expect", "5x"}, "--expect: „5x“ ist keine ganze Zahl"},
      {{"--expect", "1", "--expect", "2"}, "--expect mehr als einmal angegeben"},
      {{"extra"}, "unerwartetes Argument „extra“"},
      {{"--bogus"}, "Unbekannte Option 'bogus'."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    // The input is empty on purpose. An empty sheet alone would end with 1, so the 2 expected
    // below shows that the arguments were refused first.
    const ProgramRun result = check(c.arguments, {}, kGerman);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(QString::fromUtf8(result.err),
              QStringLiteral("tarvenkolm-sheet-check: %1\n").arg(QString::fromUtf8(c.german)));
  }
}

// Every class code shown as an example, in the documentation and in the help, is one the
// program takes: a reader who tries it is not told "Code ungültig".
TEST(ExampleCodes, EveryCodeInTheDocsIsValid) {
  // Man pages write the hyphen as "\-".
  static const QRegularExpression kCode(
      QStringLiteral(R"(\b[2-9A-Z]{4}\\?-[2-9A-Z]{4}\\?-[2-9A-Z]{2}\b)"));
  // Names are kept relative to the source folder because they serve as keys in the count of found
  // codes and as the labels in failure messages. The list at the end of the test looks them up in
  // the same form.
  QStringList texts = {QStringLiteral("README.md")};
  for (const QString& folder : {QStringLiteral("docs"), QStringLiteral("packaging/man")}) {
    // Subdirectories are needed for translated man pages such as
    // packaging/man/de/tarvenkolm-sheet.1. Other file types than the two named here are not
    // searched.
    QDirIterator files(QStringLiteral(TARVENKOLM_SOURCE_DIR "/") + folder,
                       {QStringLiteral("*.md"), QStringLiteral("*.1")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext())
      texts << QDir(QStringLiteral(TARVENKOLM_SOURCE_DIR)).relativeFilePath(files.next());
  }
  QMap<QString, int> found;
  // Any text shaped 4-4-2 in these capitals and digits counts as a code, so an invented
  // placeholder of that shape in the docs fails the test. A man page's KER3\-B8GA\-XQ loses its
  // backslashes and is read as KER3-B8GA-XQ.
  auto checkCodes = [&](const QString& where, const QString& text) {
    for (const QRegularExpressionMatch& match : kCode.globalMatch(text)) {
      const QString code = match.captured().remove(u'\\');
      EXPECT_TRUE(readClassCode(code.toStdString()))
          << where.toStdString() << ": " << code.toStdString();
      // Counted even when the code was refused above, since EXPECT_TRUE goes on; a bad example is
      // then reported as bad and not as missing too.
      ++found[where];
    }
  };
  for (const QString& name : texts) {
    QFile file(QStringLiteral(TARVENKOLM_SOURCE_DIR "/") + name);
    // An unreadable file ends the test at once, because skipping it would leave its codes
    // unchecked.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    checkCodes(name, QString::fromUtf8(file.readAll()));
  }
  // The help texts join the same count under keys of their own, "--help C" and "--help
  // de_DE.UTF-8".
  for (const char* locale : {"C", kGerman})
    checkCodes(QStringLiteral("--help ") + QLatin1String(locale),
               QString::fromUtf8(sheet({"--help"}, locale).out));
  // The places that show an example do show one.
  for (const char* where :
       {"README.md", "packaging/man/tarvenkolm-sheet.1", "packaging/man/de/tarvenkolm-sheet.1",
        "--help C", "--help de_DE.UTF-8"})
    EXPECT_GT(found.value(QLatin1String(where)), 0) << where;
}

}  // namespace
