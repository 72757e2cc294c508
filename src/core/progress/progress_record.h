#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "exercise/kinds.h"

// What the trainer remembers of a pupil: per kind, the first checks only, as the score counts
// them. Nothing else about the pupil is kept, no name, no text.

// A calendar day as days since 1970-01-01; the caller says which day it is, so nothing here
// reads a clock.
using Day = std::int32_t;

struct FirstCheck {
  Day day = 0;
  bool right = false;
  bool operator==(const FirstCheck&) const = default;
};

struct KindProgress {
  static constexpr std::size_t kRecentCount = 10;

  std::int32_t right = 0;
  std::int32_t wrong = 0;
  std::vector<FirstCheck> recent;  // the last ten, oldest first
  Day lastPractised = 0;           // meaningful only once tried() > 0

  std::int32_t tried() const { return right + wrong; }
  bool operator==(const KindProgress&) const = default;
};

struct ProgressRecord {
  std::array<KindProgress, kKindCount> kinds{};  // kind 1..14 at index 0..13

  KindProgress& of(int kind) { return kinds.at(static_cast<std::size_t>(kind - 1)); }
  const KindProgress& of(int kind) const { return kinds.at(static_cast<std::size_t>(kind - 1)); }
  bool empty() const;
  bool operator==(const ProgressRecord&) const = default;
};

// The first check of an exercise of 'kind'; "Lösung zeigen" before any check is a wrong one.
// A kind outside 1..14 is ignored.
void recordFirstCheck(ProgressRecord& record, int kind, bool right, Day today);
