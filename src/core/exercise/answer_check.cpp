#include "exercise/answer_check.h"

#include <cmath>
#include <string>

#include "numbers/decimal_text.h"
#include "numbers/real.h"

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
