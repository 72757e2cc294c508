#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <future>

#include "program_run.h"

// Where the built sheet tool writes, and what it says when it cannot: named pipes of the
// test's own, a full file system of its own, standard output.

namespace {

const QString kSheet = QStringLiteral(SHEET_PROGRAM);

ProgramRun sheet(const QStringList& arguments, const char* locale = "C") {
  return runProgram(kSheet, arguments, {}, locale);
}

// A shell script run with the sheet tool as $1 and a folder as $2, through the command in
// front when one is given.
ProgramRun script(const QString& text, const QString& folder, const QStringList& front = {}) {
  QStringList command = front + QStringList{QStringLiteral("/bin/sh"),
                                            QStringLiteral("-c"),
                                            text,
                                            QStringLiteral("sh"),
                                            kSheet,
                                            folder};
  const QString program = command.takeFirst();
  return runProgram(program, command);
}

QByteArray contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool isPipe(const QString& path) {
  struct stat status {};
  return ::stat(QFile::encodeName(path).constData(), &status) == 0 && S_ISFIFO(status.st_mode);
}

TEST(SheetOutputProgram, DashIsStandardOutputInBothFormats) {
  QTemporaryDir folder;
  QProcess process;
  process.setWorkingDirectory(folder.path());
  process.start(kSheet, {"--count", "30", "--seed", "8", "--output", "-"});
  ASSERT_TRUE(process.waitForFinished(60'000));
  EXPECT_EQ(process.exitCode(), 0);
  EXPECT_EQ(process.readAllStandardOutput(), sheet({"--count", "30", "--seed", "8"}).out);

  process.start(kSheet, {"--format", "pdf", "--count", "3", "--seed", "8", "--output", "-"});
  ASSERT_TRUE(process.waitForFinished(60'000));
  EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
  const QByteArray pdf = process.readAllStandardOutput();
  EXPECT_TRUE(pdf.startsWith("%PDF-"));
  EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
  EXPECT_TRUE(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
      << "a file named - was made";
}

TEST(SheetOutputProgram, NamedPipeGetsTheSheetAndStaysAPipe) {
  QTemporaryDir folder;
  const QString pipe = folder.filePath(QStringLiteral("pipe"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  for (const QStringList& format : {QStringList{}, QStringList{"--format", "pdf"}}) {
    SCOPED_TRACE(format.join(' ').toStdString());
    std::future<QByteArray> read = std::async(std::launch::async, [&] { return contentOf(pipe); });
    const QStringList arguments = format + QStringList{"--count", "4", "--seed", "21"};
    const ProgramRun written = sheet(arguments + QStringList{"--output", pipe});
    EXPECT_EQ(written.exitCode, 0) << written.err.toStdString();
    const QByteArray got = read.get();
    if (format.isEmpty())
      EXPECT_EQ(got, sheet(arguments).out);
    else
      EXPECT_TRUE(got.startsWith("%PDF-") && got.trimmed().endsWith("%%EOF"));
    EXPECT_TRUE(isPipe(pipe)) << "the pipe was replaced by a file";
  }
}

// No write goes past a file size limit of 0: "File too large" for every regular file, with no
// root needed. The seed and code are told only for a sheet that was written.
TEST(SheetOutputProgram, FileSizeLimitIsNamedAndLeavesNothing) {
  QTemporaryDir folder;
  const ProgramRun result = script(QStringLiteral(R"(
ulimit -f 0
trap '' XFSZ
"$1" --count 50 --output "$2/sheet.jsonl"; echo "status $?"
"$1" --format pdf --count 2 --output "$2/sheet.pdf"; echo "status $?"
"$1" --help > "$2/help.txt"; echo "status $?"
)"),
                                   folder.path());
  EXPECT_EQ(result.out, "status 1\nstatus 1\nstatus 1\n");
  EXPECT_EQ(QString::fromUtf8(result.err),
            QStringLiteral("tarvenkolm-sheet: cannot write %1/sheet.jsonl: File too large\n"
                           "tarvenkolm-sheet: cannot write %1/sheet.pdf: File too large\n"
                           "tarvenkolm-sheet: cannot write to standard output: File too large\n")
                .arg(folder.path()));
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList{QStringLiteral("help.txt")});
}

// A small tmpfs of the test's own, mounted in a mount namespace of its own so that nothing of
// it outlives the test: needs root. Every output is far larger than the 64 KB (a 40-exercise
// sheet can come out below it), so each one meets the full disk.
TEST(SheetOutputProgram, FullFileSystemIsNamedInTheUsersLanguage) {
  if (::geteuid() != 0) GTEST_SKIP() << "mounting a small tmpfs needs root";
  QTemporaryDir folder;
  const ProgramRun result =
      script(QStringLiteral(R"(
mount -t tmpfs -o size=64k tmpfs "$2" || exit 77
"$1" --count 20000 --output "$2/sheet.jsonl"; echo "status $?"
"$1" --format pdf --count 200 --seed 1 --output "$2/sheet.pdf"; echo "status $?"
LC_ALL=de_DE.UTF-8 "$1" --count 20000 --output "$2/blatt.jsonl"; echo "status $?"
head -c 1000000 /dev/zero > "$2/fill" 2>/dev/null
"$1" --help > "$2/help.txt"; echo "status $?"
ls -A "$2"
)"),
             folder.path(), {QStringLiteral("unshare"), QStringLiteral("--mount")});
  if (result.exitCode != 0) GTEST_SKIP() << "no tmpfs of our own: " << result.err.toStdString();
  EXPECT_EQ(result.out, "status 1\nstatus 1\nstatus 1\nstatus 1\nfill\nhelp.txt\n");
  EXPECT_EQ(QString::fromUtf8(result.err),
            QStringLiteral(
                "tarvenkolm-sheet: cannot write %1/sheet.jsonl: No space left on device\n"
                "tarvenkolm-sheet: cannot write %1/sheet.pdf: No space left on device\n"
                "tarvenkolm-sheet: kann %1/blatt.jsonl nicht schreiben: Kein Platz mehr auf dem "
                "Gerät\n"
                "tarvenkolm-sheet: cannot write to standard output: No space left on device\n")
                .arg(folder.path()));
  EXPECT_TRUE(QDir(folder.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

}  // namespace
