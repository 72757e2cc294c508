#pragma once

#include <optional>

#include "exercise/kinds.h"
#include "numbers/random.h"
#include "progress/mastery.h"
#include "progress/progress_record.h"

// How often "Gezielt üben" draws a kind of each state, relative to each other: what is being
// worked on most, new kinds next, secure ones rarely but still, so they come back now and then
// (and after 30 days untouched they count as being worked on again).
int targetedWeight(Mastery state);

// The kind of the next exercise. Targeted: one draw from the same random source, weighted by
// each ticked kind's state. Otherwise the classic draw, draw for draw. No value for no kinds.
std::optional<int> chooseKind(Random& random, KindSet enabledKinds, const ProgressRecord& record,
                              bool targeted, Day today);
