// The progress record in the page: the core's ProgressStore over the browser's local storage,
// which the page reaches through the imports below. The overview's rows are built here, so the
// page shows them as they are.
#include "web_progress.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "exercise/kinds.h"
#include "progress/day_text.h"
#include "progress/kind_chooser.h"
#include "progress/kind_names.h"
#include "progress/mastery.h"
#include "progress/progress_store.h"

#define WEB_IMPORT(name) extern "C" __attribute__((import_module("tarvenkolm"), import_name(#name)))
#define WEB_EXPORT(name) extern "C" __attribute__((export_name(#name)))

// The kept text's length in bytes, -1 when nothing is kept, -2 when it cannot be taken in; then
// its bytes copied to 'to'.
WEB_IMPORT(progress_length) int progressLength();
WEB_IMPORT(progress_copy) void progressCopy(char* to, int length);
WEB_IMPORT(progress_write) int progressWrite(const char* text, int length);
WEB_IMPORT(progress_backup) void progressBackup();
// The browser's day as year * 10000 + month * 100 + day.
WEB_IMPORT(progress_date) int progressDate();

namespace {

class LocalStorage : public ProgressMedium {
 public:
  Read read(std::string& text) override {
    const int length = progressLength();
    if (length == -1) return Read::Missing;
    if (length < 0) return Read::Unreadable;
    text.assign(static_cast<std::size_t>(length), '\0');
    progressCopy(text.data(), length);
    return Read::Ok;
  }
  bool write(const std::string& text) override {
    return progressWrite(text.data(), static_cast<int>(text.size())) == 1;
  }
  void keepAsBackup() override { progressBackup(); }
};

struct Progress {
  LocalStorage medium;
  ProgressStore store{medium};
  bool targeted = false;
};

Progress& progress() {
  static Progress kept;
  return kept;
}

std::string text;

Day today() {
  const int date = progressDate();
  return dayOf(date / 10000, static_cast<unsigned>(date / 100 % 100),
               static_cast<unsigned>(date % 100));
}

// One row of the overview: depth, name, right, tried, state, day, tab-separated.
void addRow(int depth, std::string_view name, const KindProgress& kind, std::string_view state) {
  text += std::to_string(depth) + '\t';
  text += name;
  text += '\t' + std::to_string(kind.right) + '\t' + std::to_string(kind.tried()) + '\t';
  text += state;
  text += '\t';
  text += kind.tried() > 0 ? germanDayText(kind.lastPractised) : std::string("–");
  text += '\n';
}

}  // namespace

void attachProgress(ExerciseSession& session) {
  session.setKindChooser([](Random& random, KindSet kinds) {
    return chooseKind(random, kinds, progress().store.record(), progress().targeted, today());
  });
  session.setFirstCheckListener(
      [](int kind, bool right) { progress().store.recordFirstCheck(kind, right, today()); });
}

// Reads what is kept; 1 when it could not be read and was kept as a backup.
WEB_EXPORT(progressLoad) int progressLoad() {
  progress().store.load();
  return progress().store.takeUnreadable() ? 1 : 0;
}

// 1 once something written meanwhile (by another tab) could not be read and was kept aside.
WEB_EXPORT(progressUnreadable) int progressUnreadable() {
  return progress().store.takeUnreadable() ? 1 : 0;
}

WEB_EXPORT(setTargeted) void setTargeted(int on) {
  progress().targeted = on != 0;
}

WEB_EXPORT(progressClear) void progressClear() {
  progress().store.clear();
}

// The seven types with their kinds as rows, a type of several kinds with their sum and no
// state of its own; the words of the states and days as the window shows them.
WEB_EXPORT(progressOverview) const char* progressOverview() {
  progress().store.refresh();
  const ProgressRecord& record = progress().store.record();
  const Day day = today();
  text.clear();
  for (int tag = 1; tag <= kTagCount; ++tag) {
    const KindSet kinds = kindMask(tag);
    if (std::popcount(kinds) == 1) {
      const KindProgress& k = record.of(std::countr_zero(kinds));
      addRow(0, typeName(tag), k, masteryWord(mastery(k, day)));
      continue;
    }
    KindProgress sum;
    for (int kind = 1; kind <= kKindCount; ++kind) {
      if ((kinds & kindBit(kind)) == 0) continue;
      const KindProgress& k = record.of(kind);
      sum.right += k.right;
      sum.wrong += k.wrong;
      if (k.tried() > 0) sum.lastPractised = std::max(sum.lastPractised, k.lastPractised);
    }
    addRow(0, typeName(tag), sum, "");
    for (int kind = 1; kind <= kKindCount; ++kind) {
      if ((kinds & kindBit(kind)) == 0) continue;
      const KindProgress& k = record.of(kind);
      addRow(1, kindName(kind), k, masteryWord(mastery(k, day)));
    }
  }
  return text.c_str();
}

WEB_EXPORT(progressOverviewLength) int progressOverviewLength() {
  return static_cast<int>(text.size());
}
