#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "exercise/kinds.h"
#include "exercise/problem.h"
#include "helps/helps.h"
#include "numbers/random.h"
#include "platform/canvas.h"
#include "platform/problem_host.h"
#include "session/next_exercise.h"

// Where a session draws: the exercise picture, and through the host the answer boxes and the
// graph picture. margin is the exercise text's left and right margin on its picture.
struct SessionScreen {
  Canvas& exercise;
  int exerciseWidth;
  int exerciseHeight;
  int margin;
  ProblemHost& host;
};

// The pupil's exercise cycle, as every shell runs it: the ticked exercise types, the random
// source, the current exercise, the score of exercises right at the first check, the light,
// a followed class code and what each button and help does. A shell forwards its buttons and
// menu items here, then shows the state: the score text, the light, which buttons are enabled
// and the two pictures' descriptions for screen readers. What the shell alone decides (focus,
// the default button, repainting) stays there.
class ExerciseSession {
 public:
  enum class Light : std::uint8_t { White, Green, Red };

  // The menu types tagged 1..7; at start only the first is ticked.
  explicit ExerciseSession(std::unique_ptr<Random> random);

  // --- Buttons --------------------------------------------------------------------------------
  // "Nächste Aufgabe": a fresh light and both buttons enabled, then a new exercise of a ticked
  // type, drawn on wiped pictures with its boxes. False when no type is ticked: the shell shows
  // noKindsMessage() and everything else stays as it was.
  bool next(SessionScreen screen);
  // "Überprüfen": the light shows whether every box holds an acceptable answer; only the first
  // check after a draw counts for the score. Then what the helps that are on show after a
  // check. False (and nothing changes) before the first exercise.
  bool check(SessionScreen screen);
  // "Lösung zeigen": the expected answers in the boxes, or the worked solution with its help
  // on; the exercise no longer counts and "Überprüfen" is disabled. False before the first
  // exercise.
  bool showSolution(SessionScreen screen);
  static constexpr const char* kNoKindsMessage = "Keine Aufgabentypen gewählt";

  // --- Progress -------------------------------------------------------------------------------
  // Picks the kind of each exercise drawn by hand instead of the classic draw (a progress
  // record's targeted practice); never asked while a class code is followed, whose draws stay
  // the code's.
  void setKindChooser(KindChooser chooser) { chooser_ = std::move(chooser); }
  // Told the kind and result of every exercise's first check; "Lösung zeigen" before a check
  // counts as wrong.
  void setFirstCheckListener(std::function<void(int kind, bool right)> listener) {
    firstCheckListener_ = std::move(listener);
  }

  // --- Menus ----------------------------------------------------------------------------------
  // A menu type ticked or unticked by hand. While a class code is followed it ends the code:
  // from then on the ticks alone name the kinds, and draws go on from the code's source.
  void setTypeTicked(int tag, bool ticked);
  bool typeTicked(int tag) const;
  void setHelps(HelpSwitches switches) { helps_ = switches; }
  HelpSwitches helps() const { return helps_; }

  // --- Class code -----------------------------------------------------------------------------
  // Draws exactly the code's kinds from its seed, in the worksheet's order, and starts afresh
  // (0/0, white light, no exercise, both buttons disabled). The shell blanks the pictures. A
  // code made for single kinds ticks every type that holds one of them.
  void followCode(KindSet kinds, std::uint64_t seed, std::string codeText);
  bool followsCode() const { return code_.has_value(); }
  // The code's text while it is followed, else empty.
  std::string codeText() const { return code_ ? code_->text : std::string(); }
  // The number of the current exercise within the followed code, the same as on the code's
  // worksheet (1 for its first exercise); 0 before the first, nothing without a code.
  std::optional<int> codeExerciseNumber() const;

  // --- What the shell shows -------------------------------------------------------------------
  const std::unique_ptr<TProblem>& problem() const { return problem_; }
  int kind() const { return kind_; }  // of the current exercise, 0 before the first
  const KindSet& enabledKinds() const { return enabledKinds_; }
  const bool& scorable() const { return scorable_; }
  int taskCount() const { return taskCount_; }
  int correctCount() const { return correctCount_; }
  std::string scoreText() const;  // "3/5"
  Light light() const { return light_; }
  bool checkEnabled() const { return checkEnabled_; }
  bool solutionEnabled() const { return solutionEnabled_; }
  // For screen readers: what the pictures show, with what the helps added.
  const std::string& exerciseDescription() const { return exerciseDescription_; }
  const std::string& graphDescription() const { return graphDescription_; }
  // Counted up whenever a description is set, also to the same text: a shell tells screen
  // readers again then, so that a repeated verdict is announced again.
  unsigned exerciseDescriptionCount() const { return exerciseDescriptionCount_; }
  unsigned graphDescriptionCount() const { return graphDescriptionCount_; }

 private:
  struct Code {
    std::string text;
  };
  void eraseExerciseHelps(SessionScreen screen);
  void describeExercise(std::string text);
  void describeGraph(std::string text);
  HelpImages helpImages(SessionScreen screen) const;

  void tellFirstCheck(bool right);

  std::unique_ptr<Random> random_;
  KindChooser chooser_;
  std::function<void(int kind, bool right)> firstCheckListener_;
  std::array<bool, kTagCount> ticked_{};
  KindSet enabledKinds_ = 0;
  HelpSwitches helps_;
  std::unique_ptr<TProblem> problem_;
  int kind_ = 0;
  bool scorable_ = false;
  int taskCount_ = 0;
  int correctCount_ = 0;
  Light light_ = Light::White;
  bool checkEnabled_ = false;
  bool solutionEnabled_ = false;
  // Marks or a tip are on the exercise picture: the next check or the solution wipes them,
  // even when the pupil has switched their help off meanwhile.
  bool exerciseHelpsShown_ = false;
  std::optional<Code> code_;
  std::string exerciseDescription_;
  std::string graphDescription_;
  unsigned exerciseDescriptionCount_ = 0;
  unsigned graphDescriptionCount_ = 0;
};
