/*
 * Manages the answer side of an exercise: it sizes the arrays, judges the boxes and fills in the
 * solution. Labels, values and boxes share one index.
 */
#include "exercise/problem.h"

#include "exercise/answer_check.h"
#include "numbers/decimal_text.h"

TProblem::~TProblem() {
  // Graphs first, then the boxes in order (each leaves the window), then the axes.
  graph1.reset();
  graph2.reset();
  for (auto& edit : answerEdits) edit.reset();
  axes.reset();
}

void TProblem::setAnswerLabels(const std::vector<std::string>& labels) {
  answerCount = static_cast<int>(labels.size());
  answerLabels.assign(labels.begin(), labels.end());
  answerEdits.clear();
  // Leaves null pointers, so until boxes are made checkBox reports Unreadable and check fails.
  answerEdits.resize(labels.size());
  answerValues.assign(labels.size(), std::string());
}

AnswerResult TProblem::checkBox(std::size_t index) const {
  // Checking the box index also covers answerValues, which was given the same size.
  if (index >= answerEdits.size() || !answerEdits[index]) return AnswerResult::Unreadable;
  return judgeAnswer(answerEdits[index]->text(), answerValues[index]);
}

bool TProblem::check() const {
  bool result = true;
  // No early exit, so later boxes are read even after a wrong one.
  for (std::size_t i = 0; i < answerEdits.size(); ++i)
    if (checkBox(i) != AnswerResult::Accepted) result = false;
  return result;
}

void TProblem::showSolution() {
  for (std::size_t i = 0; i < answerEdits.size(); ++i) {
    if (!answerEdits[i]) continue;
    answerEdits[i]->setColor(colors::lime);
    answerEdits[i]->setText(answerValues[i]);
  }
}
