#pragma once

#include <QString>

#include "progress/progress_record.h"
#include "progress_lock.h"

// The progress record in one small file of its own folder. Every write reads the file again
// under a lock and adds only this window's new result, so two windows open at once keep each
// other's results. A file that cannot be read is never overwritten: it is renamed to a backup
// beside the new one, and the record starts afresh.
class ProgressStorage {
 public:
  explicit ProgressStorage(QString folder);

  // The folder the desktop keeps it in, the user's data folder of the program.
  static QString defaultFolder();

  // Reads the file; true when one had to be kept as a backup.
  bool load();
  // A first check, added to the file as it is now and written at once.
  void recordFirstCheck(int kind, bool right, Day today);
  // Takes up what other windows have written meanwhile.
  void refresh();
  // Empties the record and the file.
  void clear();

  const ProgressRecord& record() const { return record_; }
  QString filePath() const;
  // True once a file had to be kept as a backup, until asked.
  bool takeUnreadable();

 private:
  enum class Read { Missing, Ok, Unreadable };
  Read readFile(ProgressRecord& into) const;
  void keepAsBackup();
  bool write(const ProgressRecord& record) const;

  QString folder_;
  ProgressLock lock_;
  ProgressRecord record_;
  bool unreadable_ = false;
  bool folderMade_ = false;
};
