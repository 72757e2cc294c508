/*
 * Judges the typed answers and directs the drawing of the helps on the two images. helpsAfterCheck
 * makes the verdict without touching a canvas; showHelpsAfterCheck feeds it the texts in the
 * boxes, wipes old helps and draws the parts that are switched on. showSolutionWithHelps draws the
 * worked solution first and the marks after it, using the same verdict.
 */
#include "helps/helps.h"

#include "exercise/solutions/solution_drawing.h"
#include "helps/answer_marks.h"
#include "helps/canvas_state_guard.h"
#include "helps/help_drawing.h"
#include "helps/mistake_tips.h"
#include "helps/pupil_curve.h"

std::vector<std::string> typedAnswers(const TProblem& problem) {
  std::vector<std::string> texts;
  for (const auto& edit : problem.answerEdits) texts.push_back(edit ? edit->text() : std::string());
  return texts;
}

HelpsAfterCheck helpsAfterCheck(const TProblem& problem, const std::vector<std::string>& typed) {
  HelpsAfterCheck result;
  bool allAccepted = true;
  for (std::size_t i = 0; i < problem.answerValues.size(); ++i) {
    // A box with no typed text in the list counts as unreadable, so marks has one entry for each
    // expected value and the tip is looked for.
    const AnswerResult r = i < typed.size() ? judgeAnswer(typed[i], problem.answerValues[i])
                                            : AnswerResult::Unreadable;
    allAccepted = allAccepted && r == AnswerResult::Accepted;
    result.marks.push_back(r);
  }
  if (!allAccepted) result.tip = mistakeTip(problem, typed);
  const int kind = problem.facts.kind;
  result.showsGraph = (kind >= 1 && kind <= 3) || kind == 5;
  result.curve = pupilCurve(problem, typed);
  return result;
}

HelpsAfterCheck showHelpsAfterCheck(const TProblem& problem, HelpSwitches switches,
                                    const HelpImages& images) {
  // The verdict is made whatever the switches say, so the caller gets marks, tip and curve even
  // with every help off.
  HelpsAfterCheck result = helpsAfterCheck(problem, typedAnswers(problem));
  // One switch is enough to wipe both areas, so marks from an earlier check also go when only the
  // tips are on. It has to come before the drawing, or it would paint over the new helps.
  if (switches.marks || switches.tips)
    eraseHelps(images.exercise, problem, images.exerciseWidth, images.exerciseHeight);
  if (switches.marks) drawAnswerMarks(images.exercise, problem, result.marks, images.exerciseWidth);
  if (switches.tips && result.tip)
    result.tipDrawn = drawMistakeTip(images.exercise, problem, *result.tip, images.textLeft,
                                     images.textRight, images.exerciseHeight);
  if (switches.ownCurve && result.showsGraph)
    drawPupilGraph(problem, result.curve, images.graph, images.graphWidth, images.graphHeight);
  return result;
}

int showSolutionWithHelps(TProblem& problem, HelpSwitches switches, const HelpImages& images) {
  // The guards cover the whole function, so the pen, font and brush of both images come back after
  // the marks too.
  CanvasStateGuard exerciseState(images.exercise);
  CanvasStateGuard graphState(images.graph);
  const int drawn =
      showWorkedSolution(problem, images.exercise, images.exerciseWidth, images.exerciseHeight,
                         images.graph, images.graphWidth, images.graphHeight, images.textLeft);
  if (switches.marks)
    drawAnswerMarks(images.exercise, problem, helpsAfterCheck(problem, typedAnswers(problem)).marks,
                    images.exerciseWidth);
  return drawn;
}
