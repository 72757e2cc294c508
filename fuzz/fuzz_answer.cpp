// Typed answers from anywhere: reading them never crashes, and what is read is a number the
// checker can compare.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "exercise/answer_check.h"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

constexpr double kUntouched = 12345.5;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  double decimal = kUntouched;
  const bool isDecimal = parseDecimal(text, decimal);
  // A single number is finite (too large to hold fails); a failed read leaves the value.
  require(isDecimal ? std::isfinite(decimal) : decimal == kUntouched);

  double answer = kUntouched;
  const bool isAnswer = parseAnswer(text, answer);
  require(isAnswer ? !std::isnan(answer) : answer == kUntouched);
  if (hasDirectionControls(text)) {
    require(!isAnswer);  // what the box shows may not be what would be read
  } else if (text.find('/') == std::string_view::npos) {
    // The answer is the single number once the invisible characters are left out.
    double visible = kUntouched;
    const bool isVisibleDecimal = parseDecimal(withoutInvisibles(text), visible);
    require(isAnswer == isVisibleDecimal);
    if (isAnswer) require(answer == visible);
  } else {
    require(!isDecimal);  // a slash is never part of a single number
  }
  if (isAnswer) {
    // The checker compares the answer with itself and with zero without trouble.
    require(isClose(answer, answer) == std::isfinite(answer));
    (void)isClose(answer, 0);
  }
  return 0;
}
