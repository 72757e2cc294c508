/*
 * Tests the store that keeps a progress record on a medium which other stores may write to as
 * well. Before a result is written, the medium's present text is taken into account, so results of
 * other writers survive. Text that cannot be read is moved to a backup and reported once through
 * takeUnreadable. If the text is missing or cannot be written, the store carries on with the
 * record it holds.
 */
#include "progress/progress_store.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "progress/day_text.h"
#include "progress/progress_json.h"

namespace {

const Day kToday = dayOf(2026, 12, 15);

// A medium in memory, as a browser's storage is: one text, shared by every store on it.
struct MemoryMedium : ProgressMedium {
  // No value means that nothing is stored and reads as Missing; an empty string is stored text and
  // counts as unreadable.
  std::optional<std::string> text;
  std::vector<std::string> backups;
  bool failWrites = false;

  Read read(std::string& out) override {
    if (!text) return Read::Missing;
    out = *text;
    return Read::Ok;
  }
  bool write(const std::string& in) override {
    if (failWrites) return false;
    text = in;
    return true;
  }
  // Moves the text instead of copying it: the next read finds it Missing, so the same text is not
  // set aside twice.
  void keepAsBackup() override {
    backups.push_back(text.value_or(""));
    text.reset();
  }
};

TEST(ProgressStore, TwoStoresOnOneMediumKeepEachOthersResults) {
  MemoryMedium medium;
  ProgressStore a(medium);
  ProgressStore b(medium);
  // load() returns true only when it met unreadable text; an empty medium is an ordinary start.
  EXPECT_FALSE(a.load());
  EXPECT_FALSE(b.load());
  a.recordFirstCheck(3, true, kToday);
  b.recordFirstCheck(3, false, kToday);  // b never saw a's result, yet keeps it
  a.recordFirstCheck(9, true, kToday);
  const ProgressRecord kept = parseProgress(*medium.text).record;
  EXPECT_EQ(kept.of(3).right, 1);
  EXPECT_EQ(kept.of(3).wrong, 1);
  EXPECT_EQ(kept.of(9).right, 1);
  // b last touched the medium before a recorded kind 9, so it has to refresh to see that result.
  b.refresh();
  EXPECT_EQ(b.record(), kept);
}

TEST(ProgressStore, WhatCannotBeReadIsKeptAsideOnceAndNeverOverwritten) {
  const std::string newer = R"({"format":99,"kinds":[]})";
  for (const std::string& text : {std::string("{\"format\":1,\"kin"), std::string(), newer}) {
    SCOPED_TRACE(text);
    MemoryMedium medium;
    medium.text = text;
    ProgressStore store(medium);
    EXPECT_TRUE(store.load());
    EXPECT_TRUE(store.record().empty());
    EXPECT_EQ(medium.backups, std::vector<std::string>{text});
    EXPECT_TRUE(store.takeUnreadable());
    EXPECT_FALSE(store.takeUnreadable());  // said once
    store.recordFirstCheck(5, true, kToday);
    // The new result went to an emptied medium, so no second backup arises.
    EXPECT_EQ(medium.backups.size(), 1u);
    EXPECT_EQ(parseProgress(*medium.text).record.of(5).right, 1);
  }
}

TEST(ProgressStore, DamageByAnotherWriterIsKeptAsideBeforeTheNextResult) {
  MemoryMedium medium;
  ProgressStore store(medium);
  store.load();
  store.recordFirstCheck(2, true, kToday);
  medium.text = "nicht lesbar";
  store.recordFirstCheck(2, false, kToday);
  EXPECT_EQ(medium.backups, std::vector<std::string>{"nicht lesbar"});
  EXPECT_TRUE(store.takeUnreadable());
  // What this store held is not lost with the damaged text.
  const ProgressRecord kept = parseProgress(*medium.text).record;
  EXPECT_EQ(kept.of(2).right, 1);
  EXPECT_EQ(kept.of(2).wrong, 1);
}

TEST(ProgressStore, ClearedElsewhereOrNotWritableKeepsWhatThisStoreHolds) {
  MemoryMedium medium;
  ProgressStore a(medium);
  ProgressStore b(medium);
  a.recordFirstCheck(4, true, kToday);
  b.load();
  b.clear();
  EXPECT_TRUE(parseProgress(*medium.text).record.empty());
  // Now the text is gone altogether, unlike the empty record that clear() wrote. a finds nothing
  // to take over and counts on from the one right it holds, which makes two.
  medium.text.reset();
  a.recordFirstCheck(4, true, kToday);
  EXPECT_EQ(parseProgress(*medium.text).record.of(4).right, 2);

  medium.failWrites = true;
  a.recordFirstCheck(4, false, kToday);
  EXPECT_EQ(a.record().of(4).wrong, 1);  // counted for this session all the same
}

}  // namespace
