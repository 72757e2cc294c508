/*
 * Compares the PDFs with the JSON lines, with the page numbers writeWorksheet reports and with the
 * plan from planWorksheet. This works because the same seed, kinds and count must give the same
 * exercises in each format. The Worksheet tests share one PDF of 40 exercises, so they must not
 * change it; the other tests write into temporary folders of their own and cover class codes,
 * refused arguments and output files.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <variant>

#include "exercise/class_code.h"
#include "numbers/decimal_text.h"
#include "numbers/rounded_text.h"
#include "program_run.h"
#include "qt_page_metrics.h"
#include "worksheet/worksheet_plan.h"
#include "worksheet_pdf.h"

// Worksheets written by the built program, read back with poppler-utils as a reader would.

namespace {

using ToolRun = ProgramRun;

ToolRun run(const QString& program, const QStringList& arguments) {
  return runProgram(program, arguments);
}

ToolRun sheet(const QStringList& arguments) {
  return run(QStringLiteral(SHEET_PROGRAM), arguments);
}

// Word wrap and line breaks differ between the JSON and the page: compare texts with every
// run of white space made one blank.
QString normalised(const QString& text) {
  // Blanks at both ends go as well, which the startsWith, endsWith and end-of-text checks below
  // rely on.
  return text.simplified();
}

// The text of pages first..last (all when 0), in the order it was drawn.
QString pdfText(const QString& path, int first = 0, int last = 0) {
  // With -raw pdftotext keeps the order of the content stream instead of arranging text by its
  // place on the page. The searches that move forward through the text depend on that order.
  QStringList arguments{QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8")};
  if (first > 0) arguments << QStringLiteral("-f") << QString::number(first);
  if (last > 0) arguments << QStringLiteral("-l") << QString::number(last);
  const ToolRun result =
      run(QStringLiteral(PDFTOTEXT_PROGRAM), arguments << path << QStringLiteral("-"));
  // EXPECT rather than ASSERT, since ASSERT can't be used in a function that returns a value. The
  // caller goes on with whatever text there is.
  EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
  return normalised(QString::fromUtf8(result.out));
}

QString pdfInfo(const QString& path) {
  const ToolRun result = run(QStringLiteral(PDFINFO_PROGRAM), {path});
  EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
  return QString::fromUtf8(result.out);
}

int pageCount(const QString& path) {
  // Without the multiline option ^ and $ would match only at the ends of the whole output. If
  // nothing matches, the empty capture makes pageCount return 0.
  static const QRegularExpression kPages(QStringLiteral(R"(^Pages:\s+(\d+)$)"),
                                         QRegularExpression::MultilineOption);
  return kPages.match(pdfInfo(path)).captured(1).toInt();
}

QList<QJsonObject> jsonRecords(const QStringList& arguments) {
  const ToolRun result = sheet(arguments);
  EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
  QList<QJsonObject> records;
  // The newline after the last record leaves an empty piece, which is skipped. A line that is not
  // valid JSON is still counted, as an empty object, so its keys read as empty.
  for (const QByteArray& line : result.out.split('\n'))
    if (!line.isEmpty()) records.append(QJsonDocument::fromJson(line).object());
  return records;
}

class Worksheet : public testing::Test {
 protected:
  // One sheet of every kind, shared: writing it is the slow part.
  static void SetUpTestSuite() {
    folder_ = new QTemporaryDir;
    const ToolRun result =
        sheet({"--format", "pdf", "--output", sheetPath(), "--count", "40", "--seed", "2718"});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    EXPECT_TRUE(result.err.isEmpty()) << "a given seed is not echoed";
  }
  static void TearDownTestSuite() {
    // Destroying the QTemporaryDir also removes the folder with the PDFs in it.
    delete folder_;
    folder_ = nullptr;
  }
  // Usable only between SetUpTestSuite and TearDownTestSuite, while folder_ is set.
  static QString path(const QString& name) { return folder_->filePath(name); }
  static QString sheetPath() { return path(QStringLiteral("sheet.pdf")); }

  static QTemporaryDir* folder_;
};
QTemporaryDir* Worksheet::folder_ = nullptr;

TEST_F(Worksheet, HoldsEveryTextOfTheSameExercisesAsTheJsonLines) {
  const QString text = pdfText(sheetPath());
  // Count and seed must match those in SetUpTestSuite, or the records would describe other
  // exercises than the PDF. Record 0 is "Aufgabe 1".
  const QList<QJsonObject> records = jsonRecords({"--count", "40", "--seed", "2718"});
  ASSERT_EQ(records.size(), 40);
  for (int i = 0; i < records.size(); ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_TRUE(text.contains(QStringLiteral("Aufgabe %1").arg(i + 1)));
    for (const char* key : {"taskText", "questionText"}) {
      const QString wanted = normalised(records[i][QLatin1String(key)].toString());
      EXPECT_TRUE(text.contains(wanted)) << key << ": " << wanted.toStdString();
    }
  }
  EXPECT_TRUE(text.startsWith(QStringLiteral("Arbeitsblatt: Exponentialfunktionen Name: Datum:")))
      << text.left(80).toStdString();
}

TEST_F(Worksheet, KeyHoldsEveryAnswerRoundedForPeople) {
  const QList<QJsonObject> records = jsonRecords({"--count", "40", "--seed", "2718"});
  const QString all = pdfText(sheetPath());
  const qsizetype keyStart = all.indexOf(QStringLiteral("Lösungen"));
  ASSERT_GE(keyStart, 0);
  // The exercise pages carry the same "Aufgabe" headings, so they are cut off before the search.
  const QString key = all.sliced(keyStart);
  qsizetype at = 0;
  for (int i = 0; i < records.size(); ++i) {
    SCOPED_TRACE(i + 1);
    // The entry runs from its heading to the next one ("Aufgabe 1 " is no prefix of "Aufgabe 10 ").
    at = key.indexOf(QStringLiteral("Aufgabe %1 ").arg(i + 1), at);
    ASSERT_GE(at, 0);
    const qsizetype next = key.indexOf(QStringLiteral("Aufgabe %1 ").arg(i + 2), at);
    // After exercise 40 there is no "Aufgabe 41 ", and the entry runs to the end of the text.
    const QString entry = next < 0 ? key.sliced(at) : key.sliced(at, next - at);
    const QJsonArray labels = records[i]["answerLabels"].toArray();
    const QJsonArray values = records[i]["answerValues"].toArray();
    for (qsizetype k = 0; k < values.size(); ++k) {
      const std::string value = values[k].toString().toStdString();
      // The JSON value is put through roundedText here to get what the key should show. Each
      // answer must be readable by readDecimalText, as its result is dereferenced.
      const QString rounded = QString::fromStdString(roundedText(*readDecimalText(value)));
      const QString line = normalised(labels[k].toString() + u' ' + rounded);
      EXPECT_TRUE(entry.contains(line)) << line.toStdString() << " in " << entry.toStdString();
    }
  }
}

TEST_F(Worksheet, IsA4WithEveryFontEmbedded) {
  const QString info = pdfInfo(sheetPath());
  static const QRegularExpression kA4(
      QStringLiteral(R"(Page size:\s+595(\.\d+)? x 842(\.\d+)? pts \(A4\))"));
  EXPECT_TRUE(kA4.match(info).hasMatch()) << info.toStdString();
  const ToolRun fonts = run(QStringLiteral(PDFFONTS_PROGRAM), {sheetPath()});
  ASSERT_EQ(fonts.exitCode, 0);
  const QStringList lines = QString::fromUtf8(fonts.out).split(u'\n', Qt::SkipEmptyParts);
  // The first two lines of pdffonts are its table header, so a listing with fonts has more than
  // two.
  ASSERT_GT(lines.size(), 2) << "no fonts: the text is not text";
  for (const QString& line : lines.sliced(2)) {
    // name, type (may hold blanks), encoding, emb, sub, uni, object number, generation
    const QStringList columns = line.split(u' ', Qt::SkipEmptyParts);
    ASSERT_GE(columns.size(), 7) << line.toStdString();
    // Counted from the right, because a type such as "CID TrueType" splits into two pieces. The
    // last five are emb, sub, uni and the two numbers of the object, so emb is at size - 5.
    EXPECT_EQ(columns[columns.size() - 5], QStringLiteral("yes")) << line.toStdString();
  }
}

TEST_F(Worksheet, PagesAreAsLaidOut) {
  const ClassCode code{kAllKinds, 2718};
  const QString file = path(QStringLiteral("laid-out.pdf"));
  // Called directly instead of through the program, because the checks below need keyFirstPage and
  // exercisePages from the result.
  const WorksheetResult result = writeWorksheet(file, code, 40);
  ASSERT_TRUE(result.error.isEmpty()) << result.error.toStdString();
  const int pages = pageCount(file);
  EXPECT_EQ(pages, result.pageCount);
  EXPECT_EQ(pageCount(sheetPath()), pages) << "the program lays out the same code alike";
  const QString codeText = QString::fromStdString(classCodeText(code));
  // Pages count from 1 here, as pdftotext, keyFirstPage and exercisePages do.
  for (int page = 1; page <= pages; ++page) {
    SCOPED_TRACE(page);
    const QString text = pdfText(file, page, page);
    // Each arg call fills the lowest marker left, so the order has to be code, page, number of
    // pages.
    EXPECT_TRUE(text.endsWith(QStringLiteral("Tarvenkolm · Code %1 · Seite %2 von %3")
                                  .arg(codeText)
                                  .arg(page)
                                  .arg(pages)))
        << text.right(60).toStdString();
    EXPECT_EQ(text.contains(QStringLiteral("Lösungen")), page == result.keyFirstPage);
    for (int i = 0; i < 40; ++i) {
      // On the exercise pages each heading stands on its own page only.
      if (page < result.keyFirstPage) {
        // The blank after the number keeps "Aufgabe 1 " from matching "Aufgabe 10 ". Key pages are
        // left out since they repeat the headings.
        EXPECT_EQ(text.contains(QStringLiteral("Aufgabe %1 ").arg(i + 1)),
                  result.exercisePages[static_cast<std::size_t>(i)] == page)
            << i + 1;
      }
    }
  }
}

// The plan a second shell prints from holds the PDF's texts, page by page and in order.
TEST_F(Worksheet, EveryPageShowsThePlansTextsInOrder) {
  // The buffer is never read; the writer is there to give QtPageMetrics a device to measure on. It
  // is declared before the writer, which holds a pointer to it, and so is destroyed after it.
  QBuffer device;
  device.open(QIODevice::WriteOnly);
  QPdfWriter writer(&device);
  writer.setResolution(96);
  QtPageMetrics metrics(&writer);
  const worksheet::WorksheetPlan plan = worksheet::planWorksheet({kAllKinds, 2718}, 40, metrics);
  ASSERT_EQ(static_cast<int>(plan.pages.size()), pageCount(sheetPath()));
  for (std::size_t page = 0; page < plan.pages.size(); ++page) {
    SCOPED_TRACE(page + 1);
    const int number = static_cast<int>(page) + 1;
    const QString text = pdfText(sheetPath(), number, number);
    qsizetype at = 0;
    int texts = 0;
    for (const worksheet::PlanItem& item : plan.pages[page].items) {
      const auto* shown = std::get_if<worksheet::PlanText>(&item);
      // Items of other types hold no text that pdftotext could return.
      if (!shown) continue;
      ++texts;
      const QString wanted = normalised(QString::fromStdString(shown->text));
      // Searching from the end of the previous hit checks the order too, and keeps a repeated text
      // from being matched twice at one place.
      const qsizetype found = text.indexOf(wanted, at);
      // This must stop the test: a miss gives -1, and the next search would start from a wrong
      // position.
      ASSERT_GE(found, 0) << wanted.toStdString() << " after "
                          << text.sliced(at).left(80).toStdString();
      at = found + wanted.size();
    }
    EXPECT_GE(texts, 2) << "a heading and the footer at least";
    EXPECT_EQ(at, text.size()) << "the footer ends the page";
  }
}

TEST(WorksheetCode, FooterCodeGivesTheSameExercisesAgain) {
  QTemporaryDir folder;
  const QString first = folder.filePath(QStringLiteral("first.pdf"));
  // No seed is given, so the program picks one and reports it with the class code on standard
  // error.
  const ToolRun made =
      sheet({"--format", "pdf", "--output", first, "--count", "6", "--types", "1,7"});
  ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
  static const QRegularExpression kSeedAndCode(QStringLiteral("^seed: (\\d+)\ncode: (\\S+)\n$"));
  const QRegularExpressionMatch echoed = kSeedAndCode.match(QString::fromUtf8(made.err));
  ASSERT_TRUE(echoed.hasMatch()) << made.err.toStdString();
  EXPECT_LT(echoed.captured(1).toULongLong(), kClassCodeSeedLimit);

  const QString text = pdfText(first);
  static const QRegularExpression kFooterCode(
      QStringLiteral("Tarvenkolm · Code (\\S+) · Seite 1 "));
  const QString code = kFooterCode.match(text).captured(1);
  EXPECT_EQ(code, echoed.captured(2));

  const QString again = folder.filePath(QStringLiteral("again.pdf"));
  // The kinds are not passed again because the code has to carry them along with the seed. The
  // count is not part of the code and must be repeated.
  ASSERT_EQ(sheet({"--format", "pdf", "--output", again, "--count", "6", "--code", code}).exitCode,
            0);
  EXPECT_EQ(pdfText(again), text);
  // And the same exercises as JSON lines, from the code as from the seed and kinds.
  EXPECT_EQ(sheet({"--count", "6", "--code", code.toLower()}).out,
            sheet({"--count", "6", "--types", "1,7", "--seed", echoed.captured(1)}).out);
}

TEST(WorksheetCode, TyposAndSwapsAreRefused) {
  const QString code = QString::fromStdString(classCodeText({kindMask(6), 12345}));
  // The correct code must pass first, or the refusals below would prove nothing.
  ASSERT_EQ(sheet({"--count", "1", "--code", code}).exitCode, 0);
  // Typed without the hyphens, which the program accepts as well.
  const QString plain = QString(code).remove(u'-');
  const QString alphabet = QString::fromLatin1(kClassCodeAlphabet.data(),
                                               static_cast<qsizetype>(kClassCodeAlphabet.size()));
  QStringList wrong;
  for (qsizetype at = 0; at < plain.size(); ++at) {
    QString typo = plain;
    // Takes the next character of the alphabet, wrapping from the last to the first. The typo thus
    // stays within the permitted characters and can't be refused merely for a foreign one.
    typo[at] = alphabet[(alphabet.indexOf(plain[at]) + 1) % alphabet.size()];
    wrong << typo;
    // Swapping two equal neighbours would give the correct code again, so such pairs are left out.
    if (at + 1 < plain.size() && plain[at] != plain[at + 1]) {
      QString swapped = plain;
      std::swap(swapped[at], swapped[at + 1]);
      wrong << swapped;
    }
  }
  for (const QString& typed : wrong) {
    SCOPED_TRACE(typed.toStdString());
    const ToolRun result = sheet({"--count", "1", "--code", typed});
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_TRUE(result.out.isEmpty());
    EXPECT_EQ(result.err, QByteArray("tarvenkolm-sheet: invalid class code\n"));
  }
}

TEST(WorksheetErrors, UsageErrorsWriteNothing) {
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("x.pdf"));
  // The first case lacks the output file that a PDF needs, while JSON lines can go to standard
  // output. The two large seeds are 2^30 and 2^64 - 1.
  const QStringList cases[] = {
      {"--format", "pdf"},
      {"--format", "pdf", "--output", file, "--count", "0"},
      {"--format", "pdf", "--output", file, "--count", "201"},
      {"--format", "pdf", "--output", file, "--seed", "1073741824"},
      {"--format", "pdf", "--output", file, "--seed", "18446744073709551615"},
      {"--format", "pdf", "--output", file, "--code", "2222-2222-22", "--seed", "1"},
      {"--format", "pdf", "--output", file, "--code", "K3F9-2QX7"},
      {"--format", "pdf", "--output", file, "--kinds", "15"},
      {"--format", "tex", "--output", file},
  };
  for (const QStringList& arguments : cases) {
    SCOPED_TRACE(arguments.join(' ').toStdString());
    const ToolRun result = sheet(arguments);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.err.count('\n'), 1) << result.err.toStdString();
    EXPECT_TRUE(result.out.isEmpty());
    // The folder is shared by all cases, so it has to be empty after each one.
    EXPECT_TRUE(QDir(folder.path()).isEmpty()) << "something was written";
  }
}

TEST(WorksheetErrors, UnwritablePathLeavesNoFile) {
  QTemporaryDir folder;
  // One target lies in a folder that does not exist, the other is itself a folder; neither can be
  // opened as a file for writing.
  const QString missing = folder.filePath(QStringLiteral("no-such-folder/sheet.pdf"));
  const QString aFolder = folder.filePath(QStringLiteral("taken"));
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("taken")));
  for (const QString& target : {missing, aFolder}) {
    for (const char* format : {"pdf", "jsonl"}) {
      SCOPED_TRACE(target.toStdString() + " " + format);
      const ToolRun result = sheet({"--format", format, "--output", target, "--count", "2"});
      // Exit code 1 tells a failed write from a usage error, which gives 2.
      EXPECT_EQ(result.exitCode, 1);
      EXPECT_TRUE(QString::fromUtf8(result.err).contains(target)) << result.err.toStdString();
      // Only the folder made above may be listed, so a partly written file beside it fails the
      // test.
      EXPECT_EQ(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                QStringList{QStringLiteral("taken")});
      EXPECT_TRUE(QDir(aFolder).isEmpty());
    }
  }
}

TEST(WorksheetErrors, JsonLinesGoToTheOutputFileAsToStandardOutput) {
  QTemporaryDir folder;
  const QString file = folder.filePath(QStringLiteral("sheet.jsonl"));
  ASSERT_EQ(sheet({"--output", file, "--count", "25", "--seed", "99"}).exitCode, 0);
  QFile written(file);
  // Opened without QIODevice::Text, so the bytes are compared with no line end conversion.
  ASSERT_TRUE(written.open(QIODevice::ReadOnly));
  EXPECT_EQ(written.readAll(), sheet({"--count", "25", "--seed", "99"}).out);
}

}  // namespace
