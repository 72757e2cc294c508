/*
 * Replays a fixed list of draws, reporting each mismatch as a non-fatal gtest failure and
 * returning 0 so the caller can carry on. Integers and reals share one cursor, so they must be
 * requested in scripted order.
 */
#include "scripted_random.h"
#include "numbers/real.h"

#include <gtest/gtest.h>

ScriptedRandom::~ScriptedRandom() {
  EXPECT_EQ(remaining(), 0u) << "scripted draws left over";
}

int ScriptedRandom::below(int n) {
  if (next_ >= draws_.size()) {
    ADD_FAILURE() << "script ran dry at draw " << next_ + 1 << " (below " << n << ")";
    return 0;
  }
  // Advancing first uses up the draw even if it is rejected below, and makes next_ its 1-based
  // number for the messages.
  const Draw& d = draws_[next_++];
  if (d.isReal) {
    ADD_FAILURE() << "draw " << next_ << ": an integer below " << n
                  << " was asked, a real is scripted";
    return 0;
  }
  // With n = 6 this accepts 0 to 5; with n <= 0 it rejects every value.
  if (d.integer < 0 || d.integer >= n) {
    ADD_FAILURE() << "draw " << next_ << ": scripted " << d.integer << " is not below " << n;
    return 0;
  }
  return d.integer;
}

Real ScriptedRandom::real() {
  if (next_ >= draws_.size()) {
    ADD_FAILURE() << "script ran dry at draw " << next_ + 1 << " (a real)";
    return 0;
  }
  const Draw& d = draws_[next_++];
  if (!d.isReal) {
    ADD_FAILURE() << "draw " << next_ << ": a real was asked, the integer " << d.integer
                  << " is scripted";
    return 0;
  }
  // Unlike integers, reals are returned with no range check.
  return d.realValue;
}
