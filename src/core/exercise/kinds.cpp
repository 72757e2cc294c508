/*
 * Ties each exercise kind to its generator and menu tag. A caller turns tags into a set of kinds
 * with kindMask, lets drawKind pick one and passes it to createProblem, which calls the generator
 * found in the table.
 */
#include "exercise/kinds.h"

namespace {

// Indexed by tag, with entry 0 left empty. It must agree with the tag column of kKinds below.
constexpr std::array<KindSet, kTagCount + 1> kKindMask = {
    0,
    kindBit(1) | kindBit(2) | kindBit(3),
    kindBit(5),
    kindBit(7),
    kindBit(6),
    kindBit(8),
    kindBit(4) | kindBit(9) | kindBit(10) | kindBit(11) | kindBit(12) | kindBit(13),
    kindBit(14),
};

// Rows must stay in kind order, since kindInfo finds kind k at index k - 1.
const std::array<KindInfo, kKindCount> kKinds = {{
    {1, 1, "CreateGraphAB", &TProblem::CreateGraphAB},
    {2, 1, "CreateGraphBC", &TProblem::CreateGraphBC},
    {3, 1, "CreateGraphAD", &TProblem::CreateGraphAD},
    {4, 6, "CreateDecay", &TProblem::CreateDecay},
    {5, 2, "CreatePoints", &TProblem::CreatePoints},
    {6, 4, "CreateEquationExact", &TProblem::CreateEquationExact},
    {7, 3, "CreateEquationCalc", &TProblem::CreateEquationCalc},
    {8, 5, "CreateLogarithm", &TProblem::CreateLogarithm},
    {9, 6, "CreatePendulum", &TProblem::CreatePendulum},
    {10, 6, "CreateInterest", &TProblem::CreateInterest},
    {11, 6, "CreatePressure", &TProblem::CreatePressure},
    {12, 6, "CreateFibre", &TProblem::CreateFibre},
    {13, 6, "CreateCooling", &TProblem::CreateCooling},
    {14, 7, "CreateIntersection", &TProblem::CreateIntersection},
}};

}  // namespace

const std::array<KindInfo, kKindCount>& kindTable() {
  return kKinds;
}

const KindInfo& kindInfo(int kind) {
  // A kind outside 1..14 throws std::out_of_range; 0 wraps to a huge index and throws too.
  return kKinds.at(static_cast<std::size_t>(kind - 1));
}

KindSet kindMask(int tag) {
  return tag >= 1 && tag <= kTagCount ? kKindMask[static_cast<std::size_t>(tag)] : 0;
}

std::optional<int> drawKind(Random& random, KindSet enabledKinds) {
  // Bits that stand for no kind are masked off, as a set holding only those would keep the loop
  // running for ever.
  if ((enabledKinds & kAllKinds) == 0) return std::nullopt;
  int kind;
  do {
    kind = random.below(kKindCount) + 1;
  } while ((enabledKinds & kindBit(kind)) == 0);
  return kind;
}

std::unique_ptr<TProblem> createProblem(int kind, Random& random) {
  return kindInfo(kind).create(random);
}
