#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "exercise/problem.h"
#include "numbers/random.h"

// The fourteen exercise kinds and the seven menu types that enable them: the one table that
// the window, the sheet tool and the tests read.

using KindSet = std::uint16_t;  // bit k stands for kind k
using Generator = std::unique_ptr<TProblem> (*)(Random&);

inline constexpr int kKindCount = 14;
inline constexpr int kTagCount = 7;

struct KindInfo {
  int kind;
  int tag;
  std::string_view generatorName;
  Generator create;
};

const std::array<KindInfo, kKindCount>& kindTable();
const KindInfo& kindInfo(int kind);  // kind 1..14

constexpr KindSet kindBit(int kind) {
  return static_cast<KindSet>(1u << kind);
}
// The kinds a menu tag 1..7 enables; the sets do not overlap and cover kinds 1..14.
KindSet kindMask(int tag);
inline constexpr KindSet kAllKinds = 0x7FFE;

// Repeats a draw of 1..14 until it hits an enabled kind, so every enabled kind is equally
// likely. No value for an empty set.
std::optional<int> drawKind(Random& random, KindSet enabledKinds);

std::unique_ptr<TProblem> createProblem(int kind, Random& random);
