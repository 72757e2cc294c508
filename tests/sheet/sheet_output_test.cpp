/*
 * Drives SheetOutput through open, write and finish, in that order, and looks at what is then in
 * the folder: contents, modes, links, pipes and leftovers. Regular files are replaced only by
 * finish, and an object destroyed before that leaves the old file as it was. Failures are followed
 * by their errno value, which the last test turns into English and German wording.
 */
#include "sheet_output.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <future>

// Where SheetOutput puts its bytes, in a folder of the test's own.

namespace {

// The marker keeps a file that cannot be opened apart from one that is empty.
QByteArray contentOf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Stops at the first step that fails. The object is destroyed on return, so callers look at the
// folder after its cleanup.
bool writeWhole(const QString& path, const QByteArray& bytes) {
  SheetOutput output(path);
  return output.open() && output.write(bytes) && output.finish();
}

// With followLinks false the link itself is described, not its target. A failed call is recorded
// and gives back a zeroed status, so a later check of the file type fails as well. The return type
// needs the word struct because stat is also a function.
struct stat statusOf(const QString& path, bool followLinks = true) {
  struct stat status {};
  const QByteArray name = QFile::encodeName(path);
  EXPECT_EQ(followLinks ? ::stat(name.constData(), &status) : ::lstat(name.constData(), &status), 0)
      << path.toStdString();
  return status;
}

// Hidden entries are listed so that a temporary file with a leading dot would show up.
// QDir::System is needed for the named pipe, which Qt otherwise leaves out.
QStringList entries(const QTemporaryDir& folder) {
  return QDir(folder.path())
      .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System);
}

TEST(SheetOutput, ReplacesAFileOnlyWhenCompleteAndKeepsItsMode) {
  QTemporaryDir folder;
  const QString path = folder.filePath(QStringLiteral("sheet.jsonl"));
  ASSERT_TRUE(writeWhole(path, "old\n"));
  ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
  {
    SheetOutput output(path);
    ASSERT_TRUE(output.open());
    ASSERT_TRUE(output.write(QByteArray(3 << 20, 'x')));  // past the block: some of it written
    // Read through the path while the output is still open: 3 MiB have been handed over, but a
    // reader must still see the old four bytes.
    EXPECT_EQ(contentOf(path), "old\n") << "replaced before it was complete";
    ASSERT_TRUE(output.finish());
  }
  EXPECT_EQ(contentOf(path), QByteArray(3 << 20, 'x'));
  // The mask drops the file type and keeps the permission bits, so the 0640 set above can be
  // compared directly.
  EXPECT_EQ(statusOf(path).st_mode & 07777, 0640u);
  EXPECT_EQ(entries(folder), QStringList{QStringLiteral("sheet.jsonl")});

  // Given up before finishing: the old file stays, the temporary one goes.
  {
    SheetOutput output(path);
    ASSERT_TRUE(output.open());
    // The object goes out of scope without finish, which counts as giving up.
    ASSERT_TRUE(output.write("new"));
  }
  EXPECT_EQ(contentOf(path), QByteArray(3 << 20, 'x'));
  EXPECT_EQ(entries(folder), QStringList{QStringLiteral("sheet.jsonl")});
}

TEST(SheetOutput, ALinkKeepsPointingAtTheReplacedFile) {
  QTemporaryDir folder;
  const QString target = folder.filePath(QStringLiteral("real.pdf"));
  const QString link = folder.filePath(QStringLiteral("link.pdf"));
  ASSERT_TRUE(writeWhole(target, "old"));
  ASSERT_TRUE(QFile::link(target, link));
  ASSERT_TRUE(writeWhole(link, "new"));
  // Asks about the link itself; following it would describe real.pdf and could never show a link.
  EXPECT_TRUE(S_ISLNK(statusOf(link, false).st_mode));
  EXPECT_EQ(contentOf(target), "new");
}

TEST(SheetOutput, ANamedPipeIsWrittenInPlace) {
  QTemporaryDir folder;
  const QString pipe = folder.filePath(QStringLiteral("pipe"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  // The reader as a shell's "cat pipe" would be: it opens the pipe and reads to its end.
  std::future<QByteArray> read = std::async(std::launch::async, [&] { return contentOf(pipe); });
  // 3 MiB are far more than a pipe buffers by default on Linux, so the writer has to wait for the
  // reader again and again. That is why the reader runs on its own thread.
  const QByteArray bytes(3 << 20, 'p');
  EXPECT_TRUE(writeWhole(pipe, bytes));
  // get waits until the reader has met the end of the pipe, which needs the write end closed;
  // writeWhole has done that by now.
  EXPECT_EQ(read.get(), bytes);
  EXPECT_TRUE(S_ISFIFO(statusOf(pipe).st_mode)) << "the pipe was replaced";
  EXPECT_EQ(entries(folder), QStringList{QStringLiteral("pipe")});
}

TEST(SheetOutput, FailuresKeepTheirReasonAndLeaveNothing) {
  QTemporaryDir folder;
  ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("taken")));
  // A folder in place of the file, a missing parent folder, and a name of 300 characters where
  // common Linux file systems allow 255 bytes.
  const struct {
    QString path;
    int errorNumber;
  } cases[] = {
      {folder.filePath(QStringLiteral("taken")), EISDIR},
      {folder.filePath(QStringLiteral("missing/sheet.pdf")), ENOENT},
      {folder.filePath(QStringLiteral("taken/") + QString(300, u'n')), ENAMETOOLONG},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.toStdString());
    SheetOutput output(c.path);
    // Which of the three steps fails is left open; only the chain as a whole must not succeed, and
    // the reason must still be readable afterwards.
    EXPECT_FALSE(output.open() && output.write("x") && output.finish());
    EXPECT_EQ(output.errorNumber(), c.errorNumber);
  }
  EXPECT_EQ(entries(folder), QStringList{QStringLiteral("taken")});
  EXPECT_TRUE(QDir(folder.filePath(QStringLiteral("taken"))).isEmpty());
}

TEST(SheetOutput, ReasonsAreWordedAndGermanForTheWindow) {
  const struct {
    int errorNumber;
    const char* english;
    const char* german;
  } cases[] = {
      {ENOSPC, "No space left on device", "Kein Platz mehr auf dem Gerät"},
      {EFBIG, "File too large", "Datei zu groß"},
      {ENOENT, "No such file or directory", "Datei oder Ordner nicht gefunden"},
      {EACCES, "Permission denied", "Keine Berechtigung"},
  };
  // Both functions run in the same process under the same locale, so the language follows from the
  // function called.
  for (const auto& c : cases) {
    EXPECT_EQ(writeFailureReason(c.errorNumber), QString::fromUtf8(c.english));
    EXPECT_EQ(germanWriteFailureReason(c.errorNumber), QString::fromUtf8(c.german));
  }
  // The rare ones in the system's words, never empty.
  EXPECT_FALSE(writeFailureReason(ETXTBSY).isEmpty());
  EXPECT_EQ(writeFailureLine(QStringLiteral("a.pdf"), ENOSPC),
            QStringLiteral("cannot write a.pdf: No space left on device"));
  // The name "-" is worded as standard output and not shown as a file name.
  EXPECT_EQ(writeFailureLine(QStringLiteral("-"), EFBIG),
            QStringLiteral("cannot write to standard output: File too large"));
}

}  // namespace
