#include "session/exercise_session.h"

#include <algorithm>
#include <utility>

#include "exercise/exercise_text.h"
#include "helps/help_drawing.h"
#include "helps/help_texts.h"
#include "session/next_exercise.h"

namespace {

// Outlined just outside the picture, so that only the fill shows.
void wipe(Canvas& canvas, int width, int height) {
  canvas.rectangle(-1, -1, width + 1, height + 1);
}

}  // namespace

ExerciseSession::ExerciseSession(std::unique_ptr<Random> random) : random_(std::move(random)) {
  ticked_[0] = true;
  enabledKinds_ = kindMask(1);
}

bool ExerciseSession::next(SessionScreen screen) {
  light_ = Light::White;
  checkEnabled_ = true;
  solutionEnabled_ = true;
  auto drawn = drawNextProblem(*random_, enabledKinds_, code_ ? KindChooser() : chooser_);
  if (!drawn) return false;
  scorable_ = true;
  ++taskCount_;
  // The old exercise's boxes go before the new one makes its own.
  problem_ = std::move(drawn->problem);
  kind_ = drawn->kind;

  wipe(screen.exercise, screen.exerciseWidth, screen.exerciseHeight);
  wipe(screen.host.graphCanvas(), screen.host.graphWidth(), screen.host.graphHeight());
  problem_->display(screen.exercise, screen.host, screen.margin, screen.margin,
                    screen.exerciseWidth - screen.margin);
  exerciseHelpsShown_ = false;
  describeExercise(exerciseText(*problem_));
  describeGraph(graphText(*problem_));
  return true;
}

bool ExerciseSession::check(SessionScreen screen) {
  if (!problem_) return false;
  const bool right = problem_->check();
  if (scorable_) tellFirstCheck(right);
  if (right) {
    light_ = Light::Green;
    if (scorable_) ++correctCount_;
  } else {
    light_ = Light::Red;
  }
  scorable_ = false;

  const HelpSwitches on = helps_;
  if (!on.marks && !on.tips) eraseExerciseHelps(screen);
  if (on.marks || on.tips || on.ownCurve) {
    const HelpsAfterCheck verdict = showHelpsAfterCheck(*problem_, on, helpImages(screen));
    if (on.marks || on.tips)
      describeExercise(withLines(exerciseText(*problem_), verdictLines(*problem_, verdict, on)));
  }
  exerciseHelpsShown_ = on.marks || on.tips;
  return true;
}

bool ExerciseSession::showSolution(SessionScreen screen) {
  if (!problem_) return false;
  if (scorable_) tellFirstCheck(false);
  eraseExerciseHelps(screen);
  if (helps_.workedSolution) {
    Canvas& graph = screen.host.graphCanvas();
    const int graphWidth = screen.host.graphWidth(), graphHeight = screen.host.graphHeight();
    // Without a graph of its own the exercise's steps fill the graph picture, which then holds
    // at most the pupil's two-point graph: that goes.
    if (!problem_->axes) wipe(graph, graphWidth, graphHeight);
    showSolutionWithHelps(*problem_, helps_, helpImages(screen));
    // The steps are told with the picture they are drawn on, the values beside the boxes first.
    std::vector<std::string> lines = solutionLines(*problem_);
    if (problem_->axes) {
      describeExercise(withLines(exerciseText(*problem_), lines));
    } else {
      const auto boxes = std::min(lines.size(), static_cast<std::size_t>(problem_->answerCount));
      const auto split = lines.begin() + static_cast<std::ptrdiff_t>(boxes);
      describeExercise(withLines(exerciseText(*problem_), {lines.begin(), split}));
      describeGraph(withLines("", {split, lines.end()}));
    }
  } else {
    problem_->showSolution();
  }
  // Once the answers are out, a graph that was to be read may name its function.
  if (problem_->axes) {
    std::string solved = solvedGraphText(*problem_);
    if (solved != graphText(*problem_)) describeGraph(std::move(solved));
  }
  scorable_ = false;
  checkEnabled_ = false;
  return true;
}

void ExerciseSession::setTypeTicked(int tag, bool ticked) {
  if (tag < 1 || tag > kTagCount) return;
  ticked_[static_cast<std::size_t>(tag - 1)] = ticked;
  if (code_) {
    code_.reset();
    enabledKinds_ = 0;
    for (int t = 1; t <= kTagCount; ++t)
      if (typeTicked(t)) enabledKinds_ |= kindMask(t);
  } else if (ticked) {
    enabledKinds_ |= kindMask(tag);
  } else {
    enabledKinds_ &= static_cast<KindSet>(~kindMask(tag));
  }
}

bool ExerciseSession::typeTicked(int tag) const {
  return tag >= 1 && tag <= kTagCount && ticked_[static_cast<std::size_t>(tag - 1)];
}

void ExerciseSession::followCode(KindSet kinds, std::uint64_t seed, std::string codeText) {
  enabledKinds_ = kinds;
  for (int tag = 1; tag <= kTagCount; ++tag)
    ticked_[static_cast<std::size_t>(tag - 1)] = (kindMask(tag) & kinds) != 0;
  // The same source, in the same order of kind and generator draws, as the worksheet.
  random_ = std::make_unique<SeededRandom>(seed);
  code_ = Code{std::move(codeText)};

  problem_.reset();
  kind_ = 0;
  scorable_ = false;
  taskCount_ = 0;
  correctCount_ = 0;
  light_ = Light::White;
  checkEnabled_ = false;
  solutionEnabled_ = false;
  exerciseHelpsShown_ = false;
  describeExercise({});
  describeGraph({});
}

std::optional<int> ExerciseSession::codeExerciseNumber() const {
  // The score starts afresh with the code, and every draw while following it is one of its
  // exercises.
  if (!code_) return std::nullopt;
  return taskCount_;
}

std::string ExerciseSession::scoreText() const {
  return std::to_string(correctCount_) + "/" + std::to_string(taskCount_);
}

void ExerciseSession::tellFirstCheck(bool right) {
  if (firstCheckListener_) firstCheckListener_(kind_, right);
}

void ExerciseSession::eraseExerciseHelps(SessionScreen screen) {
  if (!exerciseHelpsShown_) return;
  eraseHelps(screen.exercise, *problem_, screen.exerciseWidth, screen.exerciseHeight);
  exerciseHelpsShown_ = false;
  describeExercise(exerciseText(*problem_));
}

void ExerciseSession::describeExercise(std::string text) {
  exerciseDescription_ = std::move(text);
  ++exerciseDescriptionCount_;
}

void ExerciseSession::describeGraph(std::string text) {
  graphDescription_ = std::move(text);
  ++graphDescriptionCount_;
}

HelpImages ExerciseSession::helpImages(SessionScreen screen) const {
  return {.exercise = screen.exercise,
          .exerciseWidth = screen.exerciseWidth,
          .exerciseHeight = screen.exerciseHeight,
          .textLeft = screen.margin,
          .textRight = screen.exerciseWidth - screen.margin,
          .graph = screen.host.graphCanvas(),
          .graphWidth = screen.host.graphWidth(),
          .graphHeight = screen.host.graphHeight()};
}
