/*
 * Weighs each ticked kind by its mastery and makes one draw over the sum; untargeted practice, or
 * no known kind ticked, goes to drawKind() instead.
 */
#include "progress/kind_chooser.h"

int targetedWeight(Mastery state) {
  switch (state) {
    case Mastery::InProgress:
      return 6;
    case Mastery::New:
      return 3;
    case Mastery::Secure:
      break;
  }
  return 1;
}

std::optional<int> chooseKind(Random& random, KindSet enabledKinds, const ProgressRecord& record,
                              bool targeted, Day today) {
  if (!targeted || (enabledKinds & kAllKinds) == 0) return drawKind(random, enabledKinds);
  std::array<int, kKindCount + 1> weight{};
  int total = 0;
  for (int kind = 1; kind <= kKindCount; ++kind) {
    if ((enabledKinds & kindBit(kind)) == 0) continue;
    weight[static_cast<std::size_t>(kind)] = targetedWeight(mastery(record.of(kind), today));
    total += weight[static_cast<std::size_t>(kind)];
  }
  int pick = random.below(total);
  // With weights 3, 6 and 1 for kinds 1, 2 and 4, a pick of 7 becomes 4, then -2: kind 2. An
  // unticked kind weighs 0 and is never hit.
  for (int kind = 1; kind <= kKindCount; ++kind) {
    pick -= weight[static_cast<std::size_t>(kind)];
    if (pick < 0) return kind;
  }
  return std::nullopt;  // not reached: the picks add up to the total
}
