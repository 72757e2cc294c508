/*
 * Turns a pupil's wrong answers into at most one tip. mistakeTip first converts the stored answer
 * texts to numbers, then makes three passes: over the form of each box, over the rounding of each
 * box, and over the catalogue entries. The form pass strips a box with numberAlone and parses the
 * rest again to see whether a bare number was hidden in it. The catalogue pass hands all boxes at
 * once to entryMatches, because one mistake can show in two boxes. Nothing is kept between calls.
 */
#include "helps/mistake_tips.h"

#include <cmath>

#include "exercise/answer_check.h"
#include "helps/mistake_catalogue.h"
#include "numbers/decimal_text.h"
#include "numbers/real.h"

namespace {

constexpr Real kNearShare = 0.05L;

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}
// Bytes from 0x80 up count as letters, so a UTF-8 umlaut in a unit word is taken as part of the
// word.
bool isLetter(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c >= 0x80;
}

// The piece must not be empty: find would keep succeeding at the same place and the loop would not
// end.
void eraseAll(std::string& text, std::string_view piece) {
  for (std::size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at))
    text.erase(at, piece.size());
}

// "1.000" or "-12.500.000": points between groups of three digits.
bool groupedWithPoints(std::string_view text) {
  std::size_t i = (!text.empty() && (text[0] == '-' || text[0] == '+')) ? 1 : 0;
  std::size_t lead = 0;
  while (i < text.size() && isDigit(text[i])) ++i, ++lead;
  if (lead == 0 || lead > 3 || i == text.size()) return false;
  while (i < text.size()) {
    // The length test comes first because the loop below reads the three characters after the
    // point.
    if (text[i] != '.' || text.size() - i < 4) return false;
    for (std::size_t k = 1; k <= 3; ++k)
      if (!isDigit(text[i + k])) return false;
    i += 4;
  }
  return true;
}

// "," "e5" ",/1": something typed, but a number or a part of a fraction without a digit
// before its exponent.
bool lacksMantissaDigits(std::string_view typed) {
  // An empty box is not a mistake of form and gets no tip from here.
  if (typed.empty()) return false;
  std::size_t start = 0;
  while (true) {
    const std::size_t slash = typed.find('/', start);
    // Without a slash the count is still huge, so substr takes all the rest. "5/" leaves an empty
    // second part, which has no digit and returns true.
    const std::string_view part = typed.substr(start, slash - start);
    const std::string_view mantissa = part.substr(0, part.find_first_of("eE"));
    if (mantissa.find_first_of("0123456789") == std::string_view::npos) return true;
    if (slash == std::string_view::npos) return false;
    start = slash + 1;
  }
}

// The margin scales with the expected value, so for an expected 0 only 0 itself is near.
bool nearExpected(Real value, Real expected) {
  return fabs(value - expected) <= kNearShare * fabs(expected);
}

std::vector<Real> expectedValues(const TProblem& problem) {
  std::vector<Real> values;
  // An unreadable text becomes 0 instead of being skipped, which keeps the indexes in step with
  // the boxes.
  for (const auto& text : problem.answerValues) values.push_back(readDecimalText(text).value_or(0));
  return values;
}

// Each box with a mistaken value must be unaccepted, readable and matching; one failure rejects
// the entry. An entry that yields no value at all does not match either.
bool entryMatches(const MistakeEntry& entry, const TProblem& problem,
                  const std::vector<std::string>& typed, const std::vector<Real>& expected) {
  const MistakenAnswers mistaken = entry.mistaken(problem.facts, expected);
  bool any = false;
  for (std::size_t box = 0; box < mistaken.size(); ++box) {
    if (!mistaken[box]) continue;
    if (box >= typed.size() || box >= expected.size()) return false;
    if (judgeAnswer(typed[box], problem.answerValues[box]) == AnswerResult::Accepted) return false;
    double value = 0;
    if (!parseAnswer(typed[box], value)) return false;
    if (entry.match == MistakeEntry::Match::NotPositive) {
      if (value > 0) return false;
    } else if ((entry.match == MistakeEntry::Match::Value &&
                isClose(*mistaken[box], expected[box])) ||
               !isClose(value, *mistaken[box])) {
      return false;
    }
    any = true;
  }
  return any;
}

}  // namespace

std::optional<std::string> numberAlone(std::string_view typed) {
  std::string text(typed);
  // Blanks, including the two UTF-8 no-break spaces, go first, so that in "x = 2" only letters
  // stand before the "=".
  for (std::string_view piece : {"°C", "°", "%", "€", "\xc2\xa0", "\xe2\x80\xaf", " "})
    eraseAll(text, piece);
  // A leading name and "=" ("x=2") and a unit word after the number ("2,5cm", "3Jahre").
  if (const std::size_t eq = text.find('='); eq != std::string::npos) {
    bool name = true;
    for (std::size_t i = 0; i < eq; ++i)
      name = name && isLetter(static_cast<unsigned char>(text[i]));
    if (name) text.erase(0, eq + 1);
  }
  // Only letters at the end go, so the exponent in "2e5" stays.
  std::size_t end = text.size();
  while (end > 0 && isLetter(static_cast<unsigned char>(text[end - 1]))) --end;
  // "12.500,5" becomes "12500,5" and "1.000" becomes "1000", but "2.5" keeps its point.
  text.erase(end);
  // German grouping: points before a decimal comma, or groups of three alone.
  if (text.find(',') != std::string::npos || groupedWithPoints(text)) eraseAll(text, ".");
  if (text == typed || text.empty()) return std::nullopt;
  return text;
}

bool roundedTooCoarsely(std::string_view typed, Real expected) {
  double value = 0;
  if (!parseDecimal(typed, value) || isClose(value, expected)) return false;
  // The digit count below ignores an exponent and would give the wrong unit.
  if (typed.find_first_of("eE") != std::string_view::npos) return false;
  // The unit of the last typed digit ("3400": hundreds): a rounding or a cut stays within it.
  const std::size_t separator = typed.find_first_of(",.");
  // "2,50" gives -2, a unit of 0.01; "3400" gives 2, a unit of 100.
  int exponent = 0;
  if (separator != std::string_view::npos) {
    for (std::size_t i = separator + 1; i < typed.size() && isDigit(typed[i]); ++i) --exponent;
  } else {
    for (std::size_t i = typed.size(); i > 0 && typed[i - 1] == '0'; --i) ++exponent;
  }
  const Real unit = pow(Real(10.0L), exponent);
  const Real off = fabs(value - expected);
  const bool rounded = off <= unit / 2 * (1 + 1e-9L);
  // A cut goes towards zero and keeps the sign: 12,3 for 12.39 is 0.09 off, too far for a rounding
  // but less than the unit 0.1.
  const bool cut = fabs(value) <= fabs(expected) && (value < 0) == (expected < 0) && off < unit;
  // A rounding to one significant digit may lie far off (2 for 1,6) and still be one; a value
  // just halfway between two roundings is none of them.
  const bool oneDigit = value != 0 && fabs(value) < unit * 10 * (1 + 1e-9L);
  // 2 for 1.6 is 25 % off but only 0.4 units, so it counts; 2 for 1.5 is exactly half a unit off
  // and does not.
  if (!nearExpected(value, expected)) return oneDigit && off < unit / 2 * (1 - 1e-9L);
  return rounded || cut;
}

std::optional<std::string> mistakeTip(const TProblem& problem,
                                      const std::vector<std::string>& typed) {
  const std::vector<Real> expected = expectedValues(problem);
  const std::size_t boxes = std::min(typed.size(), expected.size());
  for (std::size_t box = 0; box < boxes; ++box) {
    if (judgeAnswer(typed[box], problem.answerValues[box]) == AnswerResult::Accepted) continue;
    if (hasDirectionControls(typed[box])) return std::string(kDirectionControlTip);
    if (lacksMantissaDigits(typed[box])) return std::string(kNumberAloneTip);
    const auto alone = numberAlone(typed[box]);
    double cleaned = 0;
    if (!alone || !parseAnswer(*alone, cleaned)) continue;
    // An unreadable box that reads now, or a readable one that meant thousands.
    double original = 0;
    // For a readable box the cleaned number must also lie near the right answer; otherwise the
    // point may have been meant as a decimal one.
    if (!parseAnswer(typed[box], original) || nearExpected(cleaned, expected[box]))
      return std::string(kNumberAloneTip);
  }
  for (std::size_t box = 0; box < boxes; ++box)
    if (roundedTooCoarsely(typed[box], expected[box])) return std::string(kRoundingTip);
  for (const MistakeEntry& entry : mistakeCatalogue()) {
    if (!(entry.kinds & kindBit(problem.facts.kind))) continue;
    if (entryMatches(entry, problem, typed, expected)) return std::string(entry.tip);
  }
  return std::nullopt;
}
