#include "session/next_exercise.h"

std::optional<DrawnProblem> drawNextProblem(Random& random, KindSet enabledKinds) {
  const auto kind = drawKind(random, enabledKinds);
  if (!kind) return std::nullopt;
  return DrawnProblem{*kind, createProblem(*kind, random)};
}
