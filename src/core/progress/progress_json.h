#pragma once

#include <string>
#include <string_view>

#include "progress/progress_record.h"

// The progress record as a small JSON text, the same on every device:
//   {"format": 1, "kinds": [{"kind": 1, "right": 3, "wrong": 1, "last": "2026-12-15",
//     "recent": [{"day": "2026-12-15", "right": true}, ...]}, ...]}
// Kinds never tried are left out; "recent" holds the last ten first checks, oldest first.
inline constexpr int kProgressFormat = 1;

std::string progressToJson(const ProgressRecord& record);

struct ProgressParse {
  enum class Status {
    Ok,
    Damaged,  // not JSON, cut off, empty, or values that cannot be
    Newer,    // written by a later version of the program
  };
  Status status = Status::Damaged;
  ProgressRecord record;  // empty unless Ok
};

ProgressParse parseProgress(std::string_view text);
