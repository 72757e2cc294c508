#pragma once

#include <functional>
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

// Picks the kind of the next exercise among the enabled ones, from the given source; nothing
// for an empty set. The classic draw is drawKind.
using KindChooser = std::function<std::optional<int>(Random& random, KindSet enabledKinds)>;

// Nothing for an empty set of kinds; the source is then left untouched. Without a chooser the
// kind is the classic draw.
std::optional<DrawnProblem> drawNextProblem(Random& random, KindSet enabledKinds,
                                            const KindChooser& chooseKind = {});
