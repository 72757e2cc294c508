/*
 * Settles the kind before creating the problem, because both use one random source and the order
 * decides the exercises.
 */
#include "session/next_exercise.h"

std::optional<DrawnProblem> drawNextProblem(Random& random, KindSet enabledKinds,
                                            const KindChooser& chooseKind) {
  const auto kind = chooseKind ? chooseKind(random, enabledKinds) : drawKind(random, enabledKinds);
  if (!kind) return std::nullopt;
  return DrawnProblem{*kind, createProblem(*kind, random)};
}
