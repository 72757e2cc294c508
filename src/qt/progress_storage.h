#pragma once

#include <QString>

#include "progress/progress_store.h"
#include "progress_lock.h"

// The progress record in one small file of its own folder, kept by the core's rules
// (ProgressStore) under a lock that other windows respect. A file that cannot be read is
// renamed to lernstand-N.json.bak beside the new one.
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

  const ProgressRecord& record() const { return store_.record(); }
  QString filePath() const;
  // True once a file had to be kept as a backup, until asked.
  bool takeUnreadable() { return store_.takeUnreadable(); }

 private:
  class File : public ProgressMedium {
   public:
    explicit File(const ProgressStorage& owner) : owner_(owner) {}
    Read read(std::string& text) override;
    bool write(const std::string& text) override;
    void keepAsBackup() override;

   private:
    const ProgressStorage& owner_;
  };

  QString folder_;
  ProgressLock lock_;
  File file_{*this};
  ProgressStore store_{file_};
  bool folderMade_ = false;
};
