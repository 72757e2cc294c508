#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "progress/day_text.h"
#include "progress/kind_chooser.h"
#include "scripted_random.h"

namespace {

const Day kToday = dayOf(2026, 12, 15);
constexpr KindSet kGraphs = kindBit(1) | kindBit(2) | kindBit(3);

// Kind 1 in progress, kind 2 new, kind 3 secure.
ProgressRecord mixedRecord() {
  ProgressRecord record;
  for (bool right : {true, false, false}) recordFirstCheck(record, 1, right, kToday);
  for (int i = 0; i < 5; ++i) recordFirstCheck(record, 3, true, kToday - 2);
  return record;
}

TEST(KindChooser, TargetedIsOneDrawSplitByState) {
  // In progress six shares, new three, secure one: ten in all, in the order of the kinds.
  const ProgressRecord record = mixedRecord();
  const std::vector<std::pair<int, int>> cases = {{0, 1}, {5, 1}, {6, 2}, {8, 2}, {9, 3}};
  for (const auto& [draw, kind] : cases) {
    ScriptedRandom random{draw};  // the script also checks the draw against its bound
    EXPECT_EQ(chooseKind(random, kGraphs, record, true, kToday), kind) << "draw " << draw;
  }
}

TEST(KindChooser, TargetedSharesOverManyDrawsBySeed) {
  const ProgressRecord record = mixedRecord();
  SeededRandom random(2312);
  constexpr int kDraws = 30000;
  std::array<int, 4> counts{};
  for (int i = 0; i < kDraws; ++i)
    ++counts[static_cast<std::size_t>(chooseKind(random, kGraphs, record, true, kToday).value())];
  const std::array<double, 4> share = {0, 0.6, 0.3, 0.1};
  for (std::size_t kind = 1; kind <= 3; ++kind) {
    const double sd = std::sqrt(kDraws * share[kind] * (1 - share[kind]));
    EXPECT_NEAR(counts[kind], kDraws * share[kind], 6 * sd) << "kind " << kind;
  }
  EXPECT_GT(counts[1], counts[2]);
  EXPECT_GT(counts[2], counts[3]);
  EXPECT_GT(counts[3], 0);  // secure comes back, rarely
}

TEST(KindChooser, ASecureKindLeftForAMonthIsWorkedOnAgain) {
  ProgressRecord record;
  for (int i = 0; i < 5; ++i) recordFirstCheck(record, 1, true, kToday - 31);
  recordFirstCheck(record, 2, false, kToday);
  // Both in progress now: an even split of twelve.
  for (const auto& [draw, kind] : std::vector<std::pair<int, int>>{{5, 1}, {6, 2}}) {
    ScriptedRandom random{draw};
    EXPECT_EQ(chooseKind(random, kindBit(1) | kindBit(2), record, true, kToday), kind);
  }
}

TEST(KindChooser, OnlyTickedKindsAndNoneWithoutTicks) {
  const ProgressRecord record = mixedRecord();
  SeededRandom random(7);
  for (int i = 0; i < 200; ++i) {
    const int kind = chooseKind(random, kindBit(2) | kindBit(14), record, true, kToday).value();
    EXPECT_TRUE(kind == 2 || kind == 14) << kind;
  }
  ScriptedRandom none{};
  EXPECT_FALSE(chooseKind(none, 0, record, true, kToday).has_value());
}

TEST(KindChooser, SwitchedOffItIsTheClassicDrawDrawForDraw) {
  const ProgressRecord record = mixedRecord();
  for (const KindSet enabled : {kGraphs, kAllKinds, kindMask(6), KindSet(kindBit(14))}) {
    SeededRandom classic(99);
    SeededRandom chooser(99);
    for (int i = 0; i < 500; ++i)
      ASSERT_EQ(chooseKind(chooser, enabled, record, false, kToday), drawKind(classic, enabled))
          << "draw " << i;
    // Both sources are still in step afterwards: the same number of draws was made.
    EXPECT_EQ(chooser.below(1000000), classic.below(1000000));
  }
}

}  // namespace
