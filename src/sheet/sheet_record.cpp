/*
 * Copies a drawn exercise into the flat record that the writer turns into text.
 */
#include "sheet_record.h"

namespace {

// The values fill SheetGraph by position, so their order must follow its members: factor, base,
// offset, divisor, shift.
SheetGraph graphNumbers(const TExpoFunction& f) {
  return {static_cast<double>(f.factor), static_cast<double>(f.base), static_cast<double>(f.offset),
          static_cast<double>(f.divisor), static_cast<double>(f.shift)};
}

}  // namespace

SheetRecord sheetRecord(int kind, const TProblem& problem) {
  SheetRecord record;
  record.kind = kind;
  record.generator = kindInfo(kind).generatorName;
  record.taskText = problem.taskText;
  record.formula1 = problem.formula1;
  record.formula2 = problem.formula2;
  record.questionText = problem.questionText;
  record.answerLabels = problem.answerLabels;
  record.answerValues = problem.answerValues;
  // An unset graph leaves no gap: if only graph2 is set, it becomes the first entry of graphs.
  if (problem.graph1) record.graphs.push_back(graphNumbers(*problem.graph1));
  if (problem.graph2) record.graphs.push_back(graphNumbers(*problem.graph2));
  return record;
}

DrawnProblem nextProblem(Random& random, KindSet enabledKinds) {
  return drawNextProblem(random, enabledKinds).value();
}

SheetRecord nextSheetRecord(Random& random, KindSet enabledKinds) {
  const DrawnProblem drawn = nextProblem(random, enabledKinds);
  return sheetRecord(drawn.kind, *drawn.problem);
}
