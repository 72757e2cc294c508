#pragma once

#include <memory>
#include <optional>

#include "exercise/kinds.h"
#include "exercise/problem.h"
#include "numbers/random.h"

// The next exercise as "Nächste Aufgabe" makes it: the kind drawn among the enabled ones, then
// its generator, both from the same source. The window's session and the sheet tool both draw
// through here, so a class code gives the same exercises on paper and on every screen.
struct DrawnProblem {
  int kind = 0;
  std::unique_ptr<TProblem> problem;
};

// Nothing for an empty set of kinds; the source is then left untouched.
std::optional<DrawnProblem> drawNextProblem(Random& random, KindSet enabledKinds);
