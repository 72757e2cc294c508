#include "progress_storage.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>
#include <QStandardPaths>
#include <utility>

#include "progress/progress_json.h"

namespace {

const char* const kFileName = "lernstand.json";
// Far larger than any record of fourteen kinds: a file this big is not ours.
constexpr qint64 kMaxFileSize = 1 << 20;
// A window that died holding the lock leaves it behind; the next writer waits this long at most.
constexpr int kLockWaitMs = 2000;

}  // namespace

ProgressStorage::ProgressStorage(QString folder) : folder_(std::move(folder)) {}

QString ProgressStorage::defaultFolder() {
  return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

QString ProgressStorage::filePath() const {
  return QDir(folder_).filePath(kFileName);
}

bool ProgressStorage::takeUnreadable() {
  return std::exchange(unreadable_, false);
}

ProgressStorage::Read ProgressStorage::readFile(ProgressRecord& into) const {
  QFile file(filePath());
  if (!file.exists()) return Read::Missing;
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileSize) return Read::Unreadable;
  const QByteArray bytes = file.readAll();
  const ProgressParse parse = parseProgress(std::string_view(bytes.constData(), bytes.size()));
  if (parse.status != ProgressParse::Status::Ok) return Read::Unreadable;
  into = parse.record;
  return Read::Ok;
}

// The first free name of lernstand-1.json.bak, lernstand-2.json.bak, ...: an older backup stays.
void ProgressStorage::keepAsBackup() {
  const QDir dir(folder_);
  int n = 1;
  while (QFile::exists(dir.filePath(QStringLiteral("lernstand-%1.json.bak").arg(n)))) ++n;
  QFile::rename(filePath(), dir.filePath(QStringLiteral("lernstand-%1.json.bak").arg(n)));
  unreadable_ = true;
}

bool ProgressStorage::load() {
  QLockFile lock(filePath() + ".lock");
  lock.tryLock(kLockWaitMs);
  record_ = {};
  if (readFile(record_) == Read::Unreadable) {
    record_ = {};
    keepAsBackup();
    return true;
  }
  return false;
}

void ProgressStorage::refresh() {
  ProgressRecord disk;
  if (readFile(disk) == Read::Ok) record_ = disk;
}

void ProgressStorage::recordFirstCheck(int kind, bool right, Day today) {
  QDir().mkpath(folder_);
  // Without the lock (another window hung) the result is still written, merged as far as can be.
  QLockFile lock(filePath() + ".lock");
  lock.tryLock(kLockWaitMs);
  ProgressRecord disk;
  switch (readFile(disk)) {
    case Read::Ok:
      record_ = disk;
      break;
    case Read::Unreadable:
      keepAsBackup();
      break;
    case Read::Missing:
      // Cleared by another window since, or never written: what this window holds stays.
      break;
  }
  ::recordFirstCheck(record_, kind, right, today);
  write(record_);
}

void ProgressStorage::clear() {
  QLockFile lock(filePath() + ".lock");
  lock.tryLock(kLockWaitMs);
  record_ = {};
  if (QFile::exists(filePath())) write(record_);
}

bool ProgressStorage::write(const ProgressRecord& record) const {
  QSaveFile file(filePath());
  if (!file.open(QIODevice::WriteOnly)) return false;
  const std::string text = progressToJson(record);
  file.write(text.data(), static_cast<qint64>(text.size()));
  return file.commit();
}
