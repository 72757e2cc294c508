#pragma once

#include <memory>
#include <string>
#include <vector>

#include "exercise/answer_check.h"
#include "exercise/facts.h"
#include "graph/expo_function.h"
#include "graph/koordinatensystem.h"
#include "numbers/random.h"
#include "platform/canvas.h"
#include "platform/edit_box.h"
#include "platform/problem_host.h"

// One generated exercise: texts and formula lines to show, up to two functions to plot, the
// expected answers and, once shown, the answer boxes. Its factories are the generators; each
// fills the whole record.
class TProblem {
 public:
  TProblem() = default;
  ~TProblem();
  TProblem(const TProblem&) = delete;
  TProblem& operator=(const TProblem&) = delete;

  // Generators, one per exercise kind.
  static std::unique_ptr<TProblem> CreateGraphAB(Random& random);
  static std::unique_ptr<TProblem> CreateGraphBC(Random& random);
  static std::unique_ptr<TProblem> CreateGraphAD(Random& random);
  static std::unique_ptr<TProblem> CreateDecay(Random& random);
  static std::unique_ptr<TProblem> CreatePoints(Random& random);
  static std::unique_ptr<TProblem> CreateEquationExact(Random& random);
  static std::unique_ptr<TProblem> CreateEquationCalc(Random& random);
  static std::unique_ptr<TProblem> CreateLogarithm(Random& random);
  static std::unique_ptr<TProblem> CreatePendulum(Random& random);
  static std::unique_ptr<TProblem> CreateInterest(Random& random);
  static std::unique_ptr<TProblem> CreatePressure(Random& random);
  static std::unique_ptr<TProblem> CreateFibre(Random& random);
  static std::unique_ptr<TProblem> CreateCooling(Random& random);
  static std::unique_ptr<TProblem> CreateIntersection(Random& random);

  // Sets answerCount and sizes the three answer arrays; new entries are empty, no boxes.
  void setAnswerLabels(const std::vector<std::string>& labels);
  // Draws the exercise on the canvas, makes its answer boxes through the host and plots its
  // functions on the host's graph canvas. Called once, right after creation.
  void display(Canvas& canvas, ProblemHost& host, int left, int top, int right);
  // True if every box holds an acceptable answer; every box is read.
  bool check() const;
  // The verdict on one box; a box that does not exist is unreadable.
  AnswerResult checkBox(std::size_t index) const;
  // Writes the expected answers into the boxes and colours them lime.
  void showSolution();

  std::string taskText;
  std::string questionText;
  std::string formula1;
  std::string formula2;
  std::unique_ptr<TExpoFunction> graph1;
  std::unique_ptr<TExpoFunction> graph2;
  std::unique_ptr<Tkoordinatensystem> axes;
  int answerCount = 0;
  std::vector<std::string> answerLabels;
  std::vector<std::string> answerValues;
  std::vector<std::unique_ptr<EditBox>> answerEdits;
  // Top-left corner of each answer box on the exercise image, as display placed it; marks and
  // values beside the boxes are laid out from them.
  std::vector<Point> answerBoxes;
  // The numbers the generator drew; see exercise/facts.h.
  ExerciseFacts facts;
};
