#include "progress_storage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <filesystem>
#include <utility>

#include "progress/progress_json.h"

namespace {

const char* const kFileName = "lernstand.json";
// Far larger than any record of fourteen kinds: a file this big is not ours.
constexpr qint64 kMaxFileSize = 1 << 20;

}  // namespace

ProgressStorage::ProgressStorage(QString folder)
    : folder_(std::move(folder)), lock_(filePath() + ".lock") {}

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
  const ProgressLocker locked(lock_);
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

// Without the lock (another window hung) the result is still written, merged as far as can be.
void ProgressStorage::recordFirstCheck(int kind, bool right, Day today) {
  if (!folderMade_) folderMade_ = QDir().mkpath(folder_);
  const ProgressLocker locked(lock_);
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
  const ProgressLocker locked(lock_);
  record_ = {};
  if (QFile::exists(filePath())) write(record_);
}

// Written beside the file and renamed over it, so a reader sees the old record or the new one,
// never half of one. Not synced to the disk: that would cost a pause at every check, and a
// file lost to a power cut is read as damaged, kept and begun anew. The name of the new file
// is this process's, so that even without the lock no two windows write into one.
bool ProgressStorage::write(const ProgressRecord& record) const {
  const QString fresh = filePath() + ".new-" + QString::number(QCoreApplication::applicationPid());
  QFile file(fresh);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const std::string text = progressToJson(record);
  const bool written =
      file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
  file.close();
  std::error_code error;
  if (written)
    std::filesystem::rename(QFile::encodeName(fresh).toStdString(),
                            QFile::encodeName(filePath()).toStdString(), error);
  if (!written || error) {
    QFile::remove(fresh);
    return false;
  }
  return true;
}
