#include "progress/progress_record.h"

#include <algorithm>

bool ProgressRecord::empty() const {
  return std::all_of(kinds.begin(), kinds.end(),
                     [](const KindProgress& k) { return k.tried() == 0; });
}

void recordFirstCheck(ProgressRecord& record, int kind, bool right, Day today) {
  if (kind < 1 || kind > kKindCount) return;
  KindProgress& k = record.of(kind);
  ++(right ? k.right : k.wrong);
  k.recent.push_back({today, right});
  if (k.recent.size() > KindProgress::kRecentCount)
    k.recent.erase(k.recent.begin(),
                   k.recent.end() - static_cast<std::ptrdiff_t>(KindProgress::kRecentCount));
  // A clock set back must not make the kind look practised earlier than it was.
  k.lastPractised = k.tried() == 1 ? today : std::max(k.lastPractised, today);
}
