#include "exercise/answer_check.h"

#include <array>
#include <cmath>
#include <string>

#include "numbers/decimal_text.h"
#include "numbers/real.h"

namespace {

// Zero-width space, non-joiner, joiner, word joiner, byte order mark: nothing on screen, and
// nothing moves because of them.
constexpr std::array<std::string_view, 5> kInvisible = {"\u200B", "\u200C", "\u200D", "\u2060",
                                                        "\uFEFF"};
// Marks, embeddings, overrides and isolates: they reorder what the box shows, "\u202E5,0"
// shows as "0,5".
constexpr std::array<std::string_view, 12> kDirectionControls = {
    "\u061C", "\u200E", "\u200F", "\u202A", "\u202B", "\u202C",
    "\u202D", "\u202E", "\u2066", "\u2067", "\u2068", "\u2069"};

bool parseVisibleAnswer(std::string_view text, double& value) {
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) return parseDecimal(text, value);
  double numerator = 0;
  double denominator = 0;
  if (!parseDecimal(text.substr(0, slash), numerator)) return false;
  if (!parseDecimal(text.substr(slash + 1), denominator)) return false;
  if (denominator == 0) return false;
  value = numerator / denominator;
  return true;
}

}  // namespace

std::string withoutInvisibles(std::string_view text) {
  std::string result(text);
  for (const std::string_view piece : kInvisible)
    for (std::size_t at = result.find(piece); at != std::string::npos; at = result.find(piece, at))
      result.erase(at, piece.size());
  return result;
}

bool hasDirectionControls(std::string_view text) {
  for (const std::string_view control : kDirectionControls)
    if (text.find(control) != std::string_view::npos) return true;
  return false;
}

bool parseDecimal(std::string_view text, double& value) {
  std::string copy(text);
  const std::size_t comma = copy.find(',');
  if (comma != std::string::npos) copy[comma] = '.';
  const auto read = readDecimalDouble(copy, '.');
  if (!read) return false;
  value = *read;
  return true;
}

bool parseAnswer(std::string_view text, double& value) {
  // What is judged must be what the box shows: text that may be shown in another order than
  // it is stored is not read at all.
  if (hasDirectionControls(text)) return false;
  return parseVisibleAnswer(withoutInvisibles(text), value);
}

bool isClose(Real answer, Real expected) {
  if (answer == 0) return expected == 0;
  return fabs((answer - expected) / answer) < 0.001L;
}

AnswerResult judgeAnswer(std::string_view typed, std::string_view expectedText) {
  double answer = 0;
  if (!parseAnswer(typed, answer)) return AnswerResult::Unreadable;
  const auto expected = readDecimalText(expectedText);
  if (!expected || !isClose(answer, *expected)) return AnswerResult::Wrong;
  return AnswerResult::Accepted;
}
