#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "exercise/kinds.h"

namespace {

// Counts the kinds of many draws; with a fixed seed and a tolerance of about six standard
// deviations this never flakes, yet a draw that favours any kind by a few percent fails.
std::array<int, kKindCount + 1> countDraws(KindSet enabled, int draws) {
  SeededRandom random(1215);
  std::array<int, kKindCount + 1> counts{};
  for (int i = 0; i < draws; ++i)
    ++counts[static_cast<std::size_t>(drawKind(random, enabled).value())];
  return counts;
}

void expectShare(int count, int draws, double share, int kind) {
  const double mean = draws * share;
  const double sd = std::sqrt(draws * share * (1 - share));
  EXPECT_NEAR(count, mean, 6 * sd) << "kind " << kind;
}

TEST(KindDistribution, ApplicationExercisesEachComeOneSixthOfTheTime) {
  constexpr int kDraws = 60000;
  const auto counts = countDraws(kindMask(6), kDraws);
  for (int kind = 1; kind <= kKindCount; ++kind) {
    if (kindMask(6) & kindBit(kind)) {
      expectShare(counts[static_cast<std::size_t>(kind)], kDraws, 1.0 / 6, kind);
    } else {
      EXPECT_EQ(counts[static_cast<std::size_t>(kind)], 0) << "kind " << kind;
    }
  }
}

TEST(KindDistribution, EveryEnabledKindIsEquallyLikelyWhateverItsMenuItem) {
  // Tags 1 and 2 enable the three graph kinds and the two-point kind: a quarter each.
  constexpr int kDraws = 40000;
  const auto counts = countDraws(kindMask(1) | kindMask(2), kDraws);
  for (int kind : {1, 2, 3, 5})
    expectShare(counts[static_cast<std::size_t>(kind)], kDraws, 0.25, kind);
}

}  // namespace
