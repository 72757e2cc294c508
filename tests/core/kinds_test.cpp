/*
 * Checks that the tags split the kinds into disjoint sets, and that drawing repeats until it hits
 * a kind of the enabled set.
 */
#include "exercise/kinds.h"

#include <gtest/gtest.h>

#include "scripted_random.h"

namespace {

TEST(Kinds, TagSetsAreDisjointAndCoverEveryKindOnce) {
  KindSet seen = 0;
  for (int tag = 1; tag <= kTagCount; ++tag) {
    EXPECT_EQ(seen & kindMask(tag), 0) << "tag " << tag << " overlaps";
    seen |= kindMask(tag);
  }
  EXPECT_EQ(seen, kAllKinds);
  for (const auto& info : kindTable()) {
    EXPECT_NE(kindMask(info.tag) & kindBit(info.kind), 0) << info.generatorName;
    // Addresses are compared: the lookup has to hand out the table's own entry, not a copy.
    EXPECT_EQ(&kindInfo(info.kind), &info);
  }
  EXPECT_EQ(kindMask(6),
            kindBit(4) | kindBit(9) | kindBit(10) | kindBit(11) | kindBit(12) | kindBit(13));
  EXPECT_EQ(kindMask(0), 0);
  EXPECT_EQ(kindMask(8), 0);
}

TEST(Kinds, DrawRepeatsUntilAnEnabledKind) {
  // Draws 0..13 stand for kinds 1..14; with tags 1 and 2 only 1, 2, 3 and 5 are taken.
  ScriptedRandom random{12, 3, 6, 4, 0};
  const KindSet enabled = kindMask(1) | kindMask(2);
  EXPECT_EQ(drawKind(random, enabled), 5);  // 13, 4 and 7 are skipped
  // The first draw used up four numbers, so the remaining 0 gives kind 1 at once.
  EXPECT_EQ(drawKind(random, enabled), 1);
}

TEST(Kinds, NoKindEnabledDrawsNothing) {
  ScriptedRandom random{};
  EXPECT_EQ(drawKind(random, 0), std::nullopt);
}

}  // namespace
