/*
 * Turns an exercise into lines of text: the task with its formulas and question, and separately
 * the graph. Graph texts need the axes that display creates and are empty before that. Where
 * parameters are to be read off the curve, the equation is held back until solvedGraphText appends
 * it.
 */
#include "exercise/exercise_text.h"

#include <string_view>
#include <variant>
#include <vector>

#include "exercise/solutions/worked_solution.h"
#include "formula/linear_text.h"
#include "graph/graph_text.h"

namespace {

// Trims blanks at both ends and drops a line of blanks alone. The line break goes before a line,
// and only if text precedes it, so the result neither starts nor ends with one.
void addLine(std::string& out, std::string_view line) {
  const auto first = line.find_first_not_of(' ');
  if (first == std::string_view::npos) return;
  if (!out.empty()) out += '\n';
  out += line.substr(first, line.find_last_not_of(' ') - first + 1);
}

// The kinds that ask for parameters read off the plotted curve.
bool readsOffGraph(const TProblem& problem) {
  const auto& numbers = problem.facts.numbers;
  return std::holds_alternative<GraphABFacts>(numbers) ||
         std::holds_alternative<GraphBCFacts>(numbers) ||
         std::holds_alternative<GraphADFacts>(numbers);
}

bool plotted(const TProblem& problem) {
  // What display plots: the first function, and the second only with the first.
  return problem.axes && problem.graph1;
}

// Dereferences axes and graph1, so callers check plotted first.
std::string readingText(const TProblem& problem) {
  std::vector<CurvePoint> readOff;
  for (const GraphPoint& p : workedSolution(problem).readOffPoints) readOff.push_back({p.x, p.y});
  return axesText(*problem.axes) + "\n" +
         curveReadingText(*problem.graph1, gridRange(*problem.axes), readOff);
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
  if (!plotted(problem)) return {};
  if (readsOffGraph(problem)) return readingText(problem);
  std::string out = axesText(*problem.axes);
  addLine(out, expoFunctionText(*problem.graph1));
  if (problem.graph2) addLine(out, expoFunctionText(*problem.graph2));
  return out;
}

std::string solvedGraphText(const TProblem& problem) {
  // Other plotted exercises already name their functions in graphText, so the solution adds
  // nothing to them.
  if (!plotted(problem) || !readsOffGraph(problem)) return graphText(problem);
  return readingText(problem) + "\n" + expoFunctionText(*problem.graph1);
}
