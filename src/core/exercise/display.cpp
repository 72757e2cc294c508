/*
 * Lays out an exercise from top to bottom, then creates its answer boxes and plots its graph. The
 * pen position left by each text or formula decides where the next part starts. Boxes and the
 * graph's canvas come from the host.
 */
#include "exercise/draw_text.h"
#include "exercise/problem.h"
#include "formula/draw_formula.h"

namespace {
constexpr int kFormulaIndent = 20;
constexpr int kFormulaRightEdge = 300;
constexpr int kGapBeforeFormula = 10;
constexpr int kGapBeforeQuestion = 20;
constexpr int kGapBeforeAnswers = 20;
constexpr int kAnswerLineStep = 40;
constexpr int kLabelToBox = 10;
}  // namespace

void TProblem::display(Canvas& canvas, ProblemHost& host, int left, int top, int right) {
  canvas.moveTo(left, top);
  drawText(canvas, taskText, right);
  // The pen moves down even when both formulas are empty, so the question then starts 10 + 20 = 30
  // below where the task text left it.
  canvas.moveTo(left + kFormulaIndent, canvas.penPos().y + kGapBeforeFormula);
  if (!formula1.empty()) drawFormula(canvas, formula1, kFormulaRightEdge);
  if (!formula2.empty()) {
    canvas.moveTo(left + kFormulaIndent, canvas.penPos().y + kGapBeforeFormula);
    drawFormula(canvas, formula2, kFormulaRightEdge);
  }
  canvas.moveTo(left, canvas.penPos().y + kGapBeforeQuestion);
  if (!questionText.empty()) drawText(canvas, questionText, right);

  int y = canvas.penPos().y + kGapBeforeAnswers;
  answerEdits.clear();
  answerBoxes.clear();
  for (int i = 0; i < answerCount; ++i) {
    const std::string& label = answerLabels[static_cast<std::size_t>(i)];
    canvas.textOut(left, y, label);
    // With left = 10 and a label 30 wide, the box starts at x = 10 + 30 + 10 = 50.
    const Point box{left + canvas.textWidth(label) + kLabelToBox, y};
    answerBoxes.push_back(box);
    answerEdits.push_back(host.newEdit(box.x, box.y));
    y += kAnswerLineStep;
  }
  // Each new box takes the focus; the pupil starts in the first.
  if (!answerEdits.empty() && answerEdits.front()) answerEdits.front()->setFocus();

  if (graph1) {
    // The axes stay in the problem after drawing, since graphText returns nothing until they
    // exist.
    axes = std::make_unique<Tkoordinatensystem>(host.graphCanvas(), host.graphWidth(),
                                                host.graphHeight());
    axes->plot(*graph1);
    if (graph2) axes->plot(*graph2);
  }
}
