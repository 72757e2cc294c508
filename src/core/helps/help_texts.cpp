/*
 * Builds the spoken counterpart of the drawn helps as lists of lines, which withLines appends to a
 * base text. verdictLines words a verdict that is already made, while solutionLines reads the
 * boxes itself and takes its wording from expectedValueText.
 */
#include "helps/help_texts.h"

#include "exercise/solutions/step_text.h"
#include "exercise/solutions/worked_solution.h"
#include "helps/expected_values.h"

std::string spokenBoxName(const std::string& label) {
  // A label that is empty or all blanks gives an empty name.
  const auto end = label.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : label.substr(0, end + 1);
}

std::vector<std::string> verdictLines(const TProblem& problem, const HelpsAfterCheck& verdict,
                                      HelpSwitches switches) {
  std::vector<std::string> lines;
  if (switches.marks)
    for (std::size_t i = 0; i < verdict.marks.size() && i < problem.answerLabels.size(); ++i) {
      const AnswerResult r = verdict.marks[i];
      lines.push_back(spokenBoxName(problem.answerLabels[i]) + " " +
                      (r == AnswerResult::Accepted ? "richtig"
                       : r == AnswerResult::Wrong  ? "falsch"
                                                   : "nicht lesbar"));
    }
  // The tip is read out even when tipDrawn is false because the image had no room for it.
  if (switches.tips && verdict.tip) lines.push_back(*verdict.tip);
  return lines;
}

std::vector<std::string> solutionLines(const TProblem& problem) {
  std::vector<std::string> lines;
  const std::vector<std::string> typed = typedAnswers(problem);
  // The value is spoken as stored, never rounded, since a line of text has no width to keep to.
  for (std::size_t i = 0; i < problem.answerLabels.size() && i < problem.answerValues.size(); ++i)
    lines.push_back(spokenBoxName(problem.answerLabels[i]) + " " +
                    expectedValueText(problem, i, i < typed.size() ? typed[i] : "", false));
  for (const SolutionStep& step : workedSolution(problem).steps)
    lines.push_back(stepLinearText(step));
  return lines;
}

std::string withLines(const std::string& base, const std::vector<std::string>& lines) {
  std::string out = base;
  for (const std::string& line : lines) {
    // The address test keeps an empty first line: an empty base with the lines "" and "x" gives a
    // line break before "x".
    if (!out.empty() || &line != &lines.front()) out += '\n';
    out += line;
  }
  return out;
}
