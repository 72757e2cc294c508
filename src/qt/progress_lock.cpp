/*
 * Serialises access to one path between windows: the first lock() opens the descriptor or lock
 * file, later calls reuse it, and unlock() releases it without closing.
 */
#include "progress_lock.h"

#include <QFile>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#endif

namespace {

constexpr int kWaitMs = 2000;

}  // namespace

ProgressLock::ProgressLock(const QString& path) : path_(path) {}

ProgressLock::~ProgressLock() {
  unlock();
#ifdef Q_OS_UNIX
  if (fd_ >= 0) ::close(fd_);
#endif
}

bool ProgressLock::lock() {
#ifdef Q_OS_UNIX
  if (fd_ < 0)
    fd_ = ::open(QFile::encodeName(path_).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  // fd_ stays -1 after a failed open, so the next call tries again.
  if (fd_ < 0) return false;
  // Polled rather than blocked, so that a window hanging on to it cannot freeze this one.
  for (int waited = 0;; waited += 2) {
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) return true;
    // Counts the sleeps, not the clock: 0, 2, ... 2000 makes 1001 tries, so a lock held throughout
    // costs at least two seconds.
    if (waited >= kWaitMs) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
#else
  if (!file_) file_ = std::make_unique<QLockFile>(path_);
  return file_->tryLock(kWaitMs);
#endif
}

void ProgressLock::unlock() {
#ifdef Q_OS_UNIX
  if (fd_ >= 0) ::flock(fd_, LOCK_UN);
#else
  if (file_) file_->unlock();
#endif
}
