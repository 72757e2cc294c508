#pragma once

#include <array>
#include <optional>
#include <vector>

#include "exercise/facts.h"
#include "exercise/kinds.h"
#include "numbers/real.h"

// The typical mistakes of each exercise family: for an exercise, the wrong answers a pupil
// who made the mistake would type, each with the tip to show. The every-kind mistakes (too
// coarse rounding, a unit typed with the number) depend on the typed text, not on the
// exercise, and live in mistake_tips.

// What a pupil who made the mistake would type into each box; a box without a value is not
// part of the mistake.
using MistakenAnswers = std::array<std::optional<Real>, 2>;

struct MistakeEntry {
  const char* name;  // for tests and reports
  KindSet kinds;
  // Value: the typed answers match the mistaken ones within isClose.
  // NotPositive: the typed answer in the box with a value is 0 or less (that value is unused),
  // for a quantity that is always positive.
  // NearRight: like Value, also where the mistaken value itself lies within the tolerance of
  // the right one (a value recomputed from a rounded number, whose rounding by the pupil is not
  // accepted). With Value such an entry never fires.
  enum class Match { Value, NotPositive, NearRight } match;
  MistakenAnswers (*mistaken)(const ExerciseFacts& facts, const std::vector<Real>& expected);
  const char* tip;
};

// All entries, in the order they are tried: within a family, the more specific diagnosis
// first (b and c swapped, which both boxes show, before a base of 0 or less and 1/b, which one
// box shows; a negative base explains a flipped sign of a too). An entry covers only the
// exercises whose case its tip describes (the signs of power and base, a decrease stated
// instead of a half-life, the earth's percentage).
const std::vector<MistakeEntry>& mistakeCatalogue();
