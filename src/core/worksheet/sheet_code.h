#pragma once

#include <cstdint>

#include "exercise/class_code.h"

namespace worksheet {

// The code of a new worksheet: the kinds the trainer draws now and a seed of the sheet's own,
// from any uniformly random number the shell has, so that every shell names its sheets alike.
inline ClassCode newSheetCode(KindSet kinds, std::uint64_t random) {
  return ClassCode{kinds, random % kClassCodeSeedLimit};
}

}  // namespace worksheet
