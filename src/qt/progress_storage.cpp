#include "progress_storage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <filesystem>
#include <utility>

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

ProgressMedium::Read ProgressStorage::File::read(std::string& text) {
  QFile file(owner_.filePath());
  if (!file.exists()) return Read::Missing;
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxFileSize) return Read::Unreadable;
  const QByteArray bytes = file.readAll();
  text.assign(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  return Read::Ok;
}

// The first free name of lernstand-1.json.bak, lernstand-2.json.bak, ...: an older backup stays.
void ProgressStorage::File::keepAsBackup() {
  const QDir dir(owner_.folder_);
  int n = 1;
  while (QFile::exists(dir.filePath(QStringLiteral("lernstand-%1.json.bak").arg(n)))) ++n;
  QFile::rename(owner_.filePath(), dir.filePath(QStringLiteral("lernstand-%1.json.bak").arg(n)));
}

// Written beside the file and renamed over it, so a reader sees the old record or the new one,
// never half of one. Not synced to the disk: that would cost a pause at every check, and a
// file lost to a power cut is read as damaged, kept and begun anew. The name of the new file
// is this process's, so that even without the lock no two windows write into one.
bool ProgressStorage::File::write(const std::string& text) {
  const QString path = owner_.filePath();
  const QString fresh = path + ".new-" + QString::number(QCoreApplication::applicationPid());
  QFile file(fresh);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  const bool written =
      file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
  file.close();
  std::error_code error;
  if (written)
    std::filesystem::rename(QFile::encodeName(fresh).toStdString(),
                            QFile::encodeName(path).toStdString(), error);
  if (!written || error) {
    QFile::remove(fresh);
    return false;
  }
  return true;
}

bool ProgressStorage::load() {
  const ProgressLocker locked(lock_);
  return store_.load();
}

void ProgressStorage::refresh() {
  store_.refresh();
}

// Without the lock (another window hung) the result is still written, merged as far as can be.
void ProgressStorage::recordFirstCheck(int kind, bool right, Day today) {
  if (!folderMade_) folderMade_ = QDir().mkpath(folder_);
  const ProgressLocker locked(lock_);
  store_.recordFirstCheck(kind, right, today);
}

void ProgressStorage::clear() {
  const ProgressLocker locked(lock_);
  store_.clear();
}
