#include "answer_key.h"

#include "numbers/decimal_text.h"
#include "numbers/real.h"
#include "numbers/rounded_text.h"

std::vector<std::string> answerKeyLines(const TProblem& problem) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < problem.answerValues.size(); ++i) {
    std::string line = i < problem.answerLabels.size() ? problem.answerLabels[i] : std::string();
    if (!line.empty() && line.back() != ' ') line += ' ';
    // Every generator stores a decimal text that reads back; should one not, it is shown as is.
    const std::optional<Real> value = readDecimalText(problem.answerValues[i]);
    line += value ? roundedText(*value) : problem.answerValues[i];
    lines.push_back(std::move(line));
  }
  return lines;
}
