#pragma once

#include <string_view>

#include "progress/progress_record.h"

enum class Mastery { New, InProgress, Secure };

// "sicher": at least four of the last five first checks right, the last of them at most 30
// days ago. "in Arbeit": tried, not secure. "neu": never tried.
Mastery mastery(const KindProgress& kind, Day today);

// The state in words, as the overview shows it.
std::string_view masteryWord(Mastery state);
