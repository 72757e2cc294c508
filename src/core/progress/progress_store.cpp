/*
 * Keeps the record in memory in step with the medium. Reading goes through readInto(), which
 * replaces its argument only when the text parses; recordFirstCheck() reads again, adds one result
 * and writes the whole record back. Unreadable content found there or in load() is moved aside and
 * raises a flag that takeUnreadable() hands out once.
 */
#include "progress/progress_store.h"

#include <utility>

#include "progress/progress_json.h"

ProgressMedium::Read ProgressStore::readInto(ProgressRecord& record) {
  std::string text;
  const ProgressMedium::Read read = medium_.read(text);
  if (read != ProgressMedium::Read::Ok) return read;
  ProgressParse parse = parseProgress(text);
  // Damaged text and text of a newer format are treated alike from here on.
  if (parse.status != ProgressParse::Status::Ok) return ProgressMedium::Read::Unreadable;
  record = std::move(parse.record);
  return ProgressMedium::Read::Ok;
}

void ProgressStore::keepAsBackup() {
  medium_.keepAsBackup();
  unreadable_ = true;
}

bool ProgressStore::takeUnreadable() {
  return std::exchange(unreadable_, false);
}

bool ProgressStore::load() {
  record_ = {};
  if (readInto(record_) == ProgressMedium::Read::Unreadable) {
    record_ = {};
    keepAsBackup();
    return true;
  }
  return false;
}

void ProgressStore::refresh() {
  ProgressRecord kept;
  if (readInto(kept) == ProgressMedium::Read::Ok) record_ = std::move(kept);
}

void ProgressStore::recordFirstCheck(int kind, bool right, Day today) {
  ProgressRecord kept;
  switch (readInto(kept)) {
    case ProgressMedium::Read::Ok:
      record_ = std::move(kept);
      break;
    case ProgressMedium::Read::Unreadable:
      // Must come before the write below, which replaces the text; the record held in memory stays
      // and is written with the new result.
      keepAsBackup();
      break;
    case ProgressMedium::Read::Missing:
      // Cleared by another window since, or never written: what this one holds stays.
      break;
  }
  ::recordFirstCheck(record_, kind, right, today);
  medium_.write(progressToJson(record_));
}

void ProgressStore::clear() {
  record_ = {};
  std::string text;
  if (medium_.read(text) != ProgressMedium::Read::Missing) medium_.write(progressToJson(record_));
}
