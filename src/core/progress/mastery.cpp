/*
 * Judges a kind by its newest first checks, counted back from the end of recent; the totals only
 * tell whether it was tried at all.
 */
#include "progress/mastery.h"

#include <algorithm>

namespace {

constexpr std::size_t kWindow = 5;
constexpr int kRightNeeded = 4;
constexpr Day kFreshDays = 30;

}  // namespace

Mastery mastery(const KindProgress& kind, Day today) {
  if (kind.tried() == 0) return Mastery::New;
  if (kind.recent.empty()) return Mastery::InProgress;
  const auto from =
      kind.recent.end() - static_cast<std::ptrdiff_t>(std::min(kWindow, kind.recent.size()));
  const auto right =
      std::count_if(from, kind.recent.end(), [](const FirstCheck& c) { return c.right; });
  // Day 30 after the last check is still fresh, day 31 is not: the kind is then in progress again,
  // even with five of five right.
  const bool fresh = today - kind.recent.back().day <= kFreshDays;
  return right >= kRightNeeded && fresh ? Mastery::Secure : Mastery::InProgress;
}

std::string_view masteryWord(Mastery state) {
  switch (state) {
    case Mastery::Secure:
      return "sicher";
    case Mastery::InProgress:
      return "in Arbeit";
    case Mastery::New:
      break;
  }
  return "neu";
}
