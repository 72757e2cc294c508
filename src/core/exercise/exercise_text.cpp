#include "exercise/exercise_text.h"

#include <string_view>

#include "formula/linear_text.h"
#include "graph/graph_text.h"

namespace {

void addLine(std::string& out, std::string_view line) {
  const auto first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return;
  if (!out.empty()) out += '\n';
  out += line.substr(first, line.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string exerciseText(const TProblem& problem) {
  std::string out;
  addLine(out, problem.taskText);
  if (!problem.formula1.empty()) addLine(out, formulaLinearText(problem.formula1));
  if (!problem.formula2.empty()) addLine(out, formulaLinearText(problem.formula2));
  addLine(out, problem.questionText);
  return out;
}

std::string graphText(const TProblem& problem) {
  // What display plots: the first function, and the second only with the first.
  if (!problem.axes || !problem.graph1) return {};
  std::string out = axesText(*problem.axes);
  addLine(out, expoFunctionText(*problem.graph1));
  if (problem.graph2) addLine(out, expoFunctionText(*problem.graph2));
  return out;
}
