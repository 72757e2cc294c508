#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

// Held while a window reads, merges and writes the progress file, so that two windows never
// write over each other. On Unix an advisory lock on a file kept open: taking it costs no
// write to the disk, and the system drops it with a window that dies. Elsewhere Qt's lock file.
class ProgressLock {
 public:
  explicit ProgressLock(const QString& path);
  ~ProgressLock();
  ProgressLock(const ProgressLock&) = delete;
  ProgressLock& operator=(const ProgressLock&) = delete;

  // Waits for other windows, a short while at most. False: no lock, the caller goes on anyway.
  bool lock();
  void unlock();

 private:
  QString path_;
  int fd_ = -1;
  std::unique_ptr<QLockFile> file_;
};

// Held for one scope.
class ProgressLocker {
 public:
  explicit ProgressLocker(ProgressLock& lock) : lock_(lock) { lock_.lock(); }
  ~ProgressLocker() { lock_.unlock(); }
  ProgressLocker(const ProgressLocker&) = delete;
  ProgressLocker& operator=(const ProgressLocker&) = delete;

 private:
  ProgressLock& lock_;
};
