#pragma once

#include <string>

#include "progress/progress_record.h"

// Where a shell keeps the record's text: a file on the desktop, the browser's storage in a
// web page.
class ProgressMedium {
 public:
  enum class Read { Missing, Ok, Unreadable };

  virtual ~ProgressMedium() = default;
  // The whole text, or Missing when nothing was ever kept (or it was cleared), or Unreadable
  // when something is there that cannot be taken in.
  virtual Read read(std::string& text) = 0;
  // Replaces the text as a whole, never leaving half of it; false when it could not.
  virtual bool write(const std::string& text) = 0;
  // Moves what is kept aside under a name of its own, never replacing an earlier one.
  virtual void keepAsBackup() = 0;
};

// The rules of keeping the record, the same for every shell. Every write reads the medium
// again and adds only this shell's new result, so two windows (or tabs) open at once keep each
// other's results. What cannot be read is never overwritten: it is kept as a backup and the
// record starts afresh. A shell that can lock its medium holds the lock around each call.
class ProgressStore {
 public:
  explicit ProgressStore(ProgressMedium& medium) : medium_(medium) {}

  // Reads what is kept; true when it had to be kept as a backup.
  bool load();
  // Takes up what others have written meanwhile.
  void refresh();
  // A first check, added to what is kept now and written at once.
  void recordFirstCheck(int kind, bool right, Day today);
  // Empties the record and what is kept.
  void clear();

  const ProgressRecord& record() const { return record_; }
  // True once something had to be kept as a backup, until asked.
  bool takeUnreadable();

 private:
  ProgressMedium::Read readInto(ProgressRecord& record);
  void keepAsBackup();

  ProgressMedium& medium_;
  ProgressRecord record_;
  bool unreadable_ = false;
};
