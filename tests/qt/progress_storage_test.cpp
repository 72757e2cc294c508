/*
 * Checks that first-check results survive on disk in lernstand.json, by writing through
 * ProgressStorage and reading the file back independently with parseProgress. The cases cover a
 * restart, a file that cannot be read, two storages taking turns on one folder, and several
 * threads writing together. The storages in a test share state only through the file in their
 * folder. load() runs before the first result is recorded, and its return value tells whether an
 * existing file had to be put aside as a numbered .bak.
 */
#include "progress_storage.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <thread>
#include <vector>

#include "progress/day_text.h"
#include "progress/progress_json.h"

namespace {

const Day kToday = dayOf(2026, 12, 15);

// A file that cannot be opened reads as empty bytes, the same as a file of length zero.
QByteArray readAll(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WriteOnly truncates, so the bytes replace whatever the file held, and the QFile destructor
// closes it before a storage reads it. ASSERT_TRUE needs a void function and on failure leaves
// only this helper, not the test.
void writeAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

ProgressParse parseFile(const QString& path) {
  const QByteArray bytes = readAll(path);
  // The view borrows from bytes, which must stay alive during the parse; the explicit size keeps a
  // NUL byte from ending the text early.
  return parseProgress(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

class ProgressStorageTest : public ::testing::Test {
 protected:
  // A fatal failure here keeps the test body from running without a usable folder.
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }
  QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }

  QTemporaryDir folder;
};

TEST_F(ProgressStorageTest, WrittenAfterEveryFirstCheckAndReadAtStart) {
  ProgressStorage first(folder.path());
  EXPECT_FALSE(first.load());  // no file yet: nothing to complain about
  EXPECT_TRUE(first.record().empty());
  first.recordFirstCheck(8, true, kToday);
  // On disk at once, not only at the end.
  EXPECT_EQ(parseFile(first.filePath()).record.of(8).right, 1);
  first.recordFirstCheck(8, false, kToday + 1);
  first.recordFirstCheck(3, true, kToday + 1);

  // A second storage on the same folder plays the next program start: it can know the results only
  // from the file, while the first one is still alive.
  ProgressStorage next(folder.path());
  EXPECT_FALSE(next.load());
  EXPECT_EQ(next.record(), first.record());
  EXPECT_EQ(next.record().of(8).wrong, 1);
  EXPECT_EQ(next.record().of(8).lastPractised, kToday + 1);
  EXPECT_FALSE(QFile::exists(path("lernstand-1.json.bak")));
}

TEST_F(ProgressStorageTest, AFileNotReadIsKeptAsABackupAndTheRecordStartsAfresh) {
  ProgressRecord earlier;
  recordFirstCheck(earlier, 1, true, kToday);
  const std::string good = progressToJson(earlier);
  struct Case {
    const char* name;
    QByteArray bytes;
  };
  // The binary case gives its length of 4 because its first byte is NUL; read as a plain C string
  // it would end there and repeat the empty case.
  const std::vector<Case> cases = {
      {"damaged", QByteArray("{\"format\": 1, \"kinds\": [{\"kind\": 1, \"right\": x}]}")},
      {"truncated", QByteArray::fromStdString(good.substr(0, good.size() - 7))},
      {"empty", QByteArray()},
      {"future version", QByteArray("{\"format\": 2, \"kinds\": [], \"pupils\": {}}")},
      {"binary", QByteArray("\x00\xff\xfe{", 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A folder for each case keeps the backup number at 1.
    QTemporaryDir own;
    const QString file = QDir(own.path()).filePath("lernstand.json");
    writeAll(file, c.bytes);
    ProgressStorage storage(own.path());
    EXPECT_TRUE(storage.load());
    EXPECT_TRUE(storage.record().empty());
    EXPECT_TRUE(storage.takeUnreadable());
    EXPECT_FALSE(storage.takeUnreadable());  // said once
    const QString backup = QDir(own.path()).filePath("lernstand-1.json.bak");
    EXPECT_EQ(readAll(backup), c.bytes);
    // The new record goes beside the backup, which stays as it was.
    storage.recordFirstCheck(14, false, kToday);
    const ProgressParse fresh = parseFile(file);
    ASSERT_EQ(fresh.status, ProgressParse::Status::Ok);
    EXPECT_EQ(fresh.record.of(14).wrong, 1);
    // Kind 1 is the one named in the damaged and truncated files, so a count here would mean that
    // parts of an unreadable file were taken over.
    EXPECT_EQ(fresh.record.of(1).tried(), 0);
    EXPECT_EQ(readAll(backup), c.bytes);
  }
}

TEST_F(ProgressStorageTest, AnOlderBackupIsNeverReplaced) {
  writeAll(path("lernstand.json"), "first");
  EXPECT_TRUE(ProgressStorage(folder.path()).load());
  writeAll(path("lernstand.json"), "second");
  ProgressStorage storage(folder.path());
  EXPECT_TRUE(storage.load());
  EXPECT_EQ(readAll(path("lernstand-1.json.bak")), "first");
  EXPECT_EQ(readAll(path("lernstand-2.json.bak")), "second");
  // Damaged while the window is open: kept too, and this window's record is written anew.
  storage.recordFirstCheck(2, true, kToday);
  writeAll(path("lernstand.json"), "{\"format\":1,");
  // This write meets the unreadable file, keeps it under the next free number, 3, and goes on from
  // the record in memory: one right before the damage plus this one gives 2.
  storage.recordFirstCheck(2, true, kToday);
  EXPECT_EQ(readAll(path("lernstand-3.json.bak")), "{\"format\":1,");
  EXPECT_EQ(parseFile(path("lernstand.json")).record.of(2).right, 2);
  EXPECT_TRUE(storage.takeUnreadable());
}

TEST_F(ProgressStorageTest, TwoWindowsKeepEachOthersResults) {
  ProgressStorage a(folder.path());
  ProgressStorage b(folder.path());
  a.load();
  b.load();
  // Both storages loaded an empty record, so each write has to add to what the file holds by then,
  // not just save its own copy. Kind 1 gets one right from a and one wrong from b; kind 5 gets one
  // right from each.
  a.recordFirstCheck(1, true, kToday);
  b.recordFirstCheck(1, false, kToday);
  b.recordFirstCheck(5, true, kToday);
  a.recordFirstCheck(5, true, kToday);
  const ProgressRecord disk = parseFile(a.filePath()).record;
  EXPECT_EQ(disk.of(1).right, 1);
  EXPECT_EQ(disk.of(1).wrong, 1);
  EXPECT_EQ(disk.of(5).right, 2);
  EXPECT_EQ(disk, a.record());
  // The other window takes it up when it shows its overview.
  b.refresh();
  EXPECT_EQ(b.record(), disk);
  // Cleared in one, the other's next result starts the new record.
  b.clear();
  EXPECT_TRUE(parseFile(a.filePath()).record.empty());
  // The storage a still has the old results for kinds 1 and 5 in memory; its write must not bring
  // them back into the cleared file.
  a.recordFirstCheck(7, false, kToday);
  const ProgressRecord after = parseFile(a.filePath()).record;
  EXPECT_EQ(after.of(7).wrong, 1);
  EXPECT_EQ(after.of(1).tried() + after.of(5).tried(), 0);
}

TEST_F(ProgressStorageTest, WritersAtTheSameTimeLoseNothing) {
  constexpr int kWriters = 4;
  constexpr int kChecks = 40;
  std::vector<std::thread> writers;
  for (int w = 0; w < kWriters; ++w)
    writers.emplace_back([&, w] {
      // Each thread has a storage of its own, so the writers meet only in the file. Each also has
      // its own kind and records 40 checks, 20 right and 20 wrong; a write based on an outdated
      // read would leave some count below 20.
      ProgressStorage storage(folder.path());
      storage.load();
      for (int i = 0; i < kChecks; ++i) storage.recordFirstCheck(w + 1, i % 2 == 0, kToday);
    });
  for (std::thread& t : writers) t.join();
  const ProgressParse disk = parseFile(path("lernstand.json"));
  ASSERT_EQ(disk.status, ProgressParse::Status::Ok);
  for (int w = 0; w < kWriters; ++w) {
    EXPECT_EQ(disk.record.of(w + 1).right, kChecks / 2) << "writer " << w;
    EXPECT_EQ(disk.record.of(w + 1).wrong, kChecks / 2) << "writer " << w;
  }
  // A backup here would mean that some writer had found the file half written and taken it for
  // damaged.
  EXPECT_FALSE(QFile::exists(path("lernstand-1.json.bak")));
}

}  // namespace
