#include "helps_menu.h"

#include <QStringList>

#include "accessibility.h"
#include "exercise/exercise_text.h"
#include "exercise/solutions/step_text.h"
#include "exercise/solutions/worked_solution.h"
#include "helps/expected_values.h"
#include "helps/help_drawing.h"

namespace {

// Screen readers get what the helps drew, as text after the picture's own description.
QString withLines(const std::string& base, const QStringList& lines) {
  QStringList all;
  if (!base.empty()) all << QString::fromStdString(base);
  all << lines;
  return all.join('\n');
}

QStringList verdictLines(const TProblem& problem, const HelpsAfterCheck& verdict, HelpSwitches on) {
  QStringList lines;
  if (on.marks)
    for (std::size_t i = 0; i < verdict.marks.size() && i < problem.answerLabels.size(); ++i) {
      const AnswerResult r = verdict.marks[i];
      lines << answerBoxName(problem.answerLabels[i]) + " " +
                   (r == AnswerResult::Accepted ? QStringLiteral("richtig")
                    : r == AnswerResult::Wrong  ? QStringLiteral("falsch")
                                                : QStringLiteral("nicht lesbar"));
    }
  if (on.tips && verdict.tip) lines << QString::fromStdString(*verdict.tip);
  return lines;
}

// The expected values beside the boxes, then every step, formulas in linear form.
QStringList solutionLines(const TProblem& problem) {
  QStringList lines;
  const std::vector<std::string> typed = typedAnswers(problem);
  for (std::size_t i = 0; i < problem.answerLabels.size() && i < problem.answerValues.size(); ++i)
    lines << answerBoxName(problem.answerLabels[i]) + " " +
                 QString::fromStdString(
                     expectedValueText(problem, i, i < typed.size() ? typed[i] : "", false));
  const WorkedSolution solution = workedSolution(problem);
  for (const SolutionStep& step : solution.steps)
    lines << QString::fromStdString(stepLinearText(step));
  return lines;
}

}  // namespace

HelpsMenu::HelpsMenu(QMenuBar* bar, QObject* parent) : QObject(parent) {
  // Alt+H opens it, like Alt+A the exercise types; the drop-down in the bar's menu font.
  Hilfen1 = bar->addMenu(QStringLiteral("&Hilfen"));
  Hilfen1->setObjectName("Hilfen1");
  Hilfen1->setFont(bar->font());
  Teilergebnissemarkieren1 = addItem("Teilergebnissemarkieren1", "Teilergebnisse markieren");
  TippsbeitypischenFehlern1 = addItem("TippsbeitypischenFehlern1", "Tipps bei typischen Fehlern");
  EigeneLoesungimGraphenzeigen1 =
      addItem("EigeneLoesungimGraphenzeigen1", "Eigene Lösung im Graphen zeigen");
  Loesungswegzeigen1 = addItem("Loesungswegzeigen1", "Lösungsweg zeigen");
}

QAction* HelpsMenu::addItem(const char* name, const char* caption) {
  QAction* item = Hilfen1->addAction(QString::fromUtf8(caption));
  item->setObjectName(name);
  item->setCheckable(true);
  item->setChecked(false);
  return item;
}

HelpSwitches HelpsMenu::switches() const {
  return {.marks = Teilergebnissemarkieren1->isChecked(),
          .tips = TippsbeitypischenFehlern1->isChecked(),
          .ownCurve = EigeneLoesungimGraphenzeigen1->isChecked()};
}

void HelpsMenu::afterCheck(const TProblem& problem, ImageWidget& exercise, ImageWidget& graph,
                           int left, int right) {
  const HelpSwitches on = switches();
  if (!on.marks && !on.tips) eraseExerciseHelps(problem, exercise);
  if (on.marks || on.tips || on.ownCurve) {
    const HelpImages images{.exercise = exercise.canvas(),
                            .exerciseWidth = exercise.imageWidth(),
                            .exerciseHeight = exercise.imageHeight(),
                            .textLeft = left,
                            .textRight = right,
                            .graph = graph.canvas(),
                            .graphWidth = graph.imageWidth(),
                            .graphHeight = graph.imageHeight()};
    const HelpsAfterCheck verdict = showHelpsAfterCheck(problem, on, images);
    if (on.marks || on.tips)
      exercise.setAccessibleDescription(
          withLines(exerciseText(problem), verdictLines(problem, verdict, on)));
  }
  exerciseHelpsShown_ = on.marks || on.tips;
  exercise.update();
  graph.update();
}

bool HelpsMenu::showSolution(TProblem& problem, ImageWidget& exercise, ImageWidget& graph,
                             int margin) {
  eraseExerciseHelps(problem, exercise);
  if (!Loesungswegzeigen1->isChecked()) return false;
  // Without a graph of its own the exercise's steps fill the graph image, which then holds at
  // most the pupil's two-point graph: that goes.
  if (!problem.axes)
    graph.canvas().rectangle(-1, -1, graph.imageWidth() + 1, graph.imageHeight() + 1);
  const HelpImages images{.exercise = exercise.canvas(),
                          .exerciseWidth = exercise.imageWidth(),
                          .exerciseHeight = exercise.imageHeight(),
                          .textLeft = margin,
                          .textRight = exercise.imageWidth() - margin,
                          .graph = graph.canvas(),
                          .graphWidth = graph.imageWidth(),
                          .graphHeight = graph.imageHeight()};
  showSolutionWithHelps(problem, switches(), images);
  // The steps are told with the picture they are drawn on, the values beside the boxes first.
  QStringList lines = solutionLines(problem);
  if (problem.axes) {
    exercise.setAccessibleDescription(withLines(exerciseText(problem), lines));
  } else {
    exercise.setAccessibleDescription(
        withLines(exerciseText(problem), lines.mid(0, problem.answerCount)));
    graph.setAccessibleDescription(withLines("", lines.mid(problem.answerCount)));
  }
  exercise.update();
  graph.update();
  return true;
}

void HelpsMenu::eraseExerciseHelps(const TProblem& problem, ImageWidget& exercise) {
  if (!exerciseHelpsShown_) return;
  eraseHelps(exercise.canvas(), problem, exercise.imageWidth(), exercise.imageHeight());
  exerciseHelpsShown_ = false;
  exercise.setAccessibleDescription(QString::fromStdString(exerciseText(problem)));
  exercise.update();
}

void HelpsMenu::afterNext() {
  exerciseHelpsShown_ = false;
}
