// The exercise cycle as every shell drives it, on a fake screen.

#include "session/exercise_session.h"

#include <gtest/gtest.h>

#include "exercise/class_code.h"
#include "fake_canvas.h"
#include "fake_host.h"
#include "session/next_exercise.h"
#include "session/session_title.h"

namespace {

// The canvas and host live as long as the Screen, while view() builds a new SessionScreen around
// them for each call, so what one call leaves on the host is there for the next call and for the
// test to inspect.
struct Screen {
  FakeCanvas exercise;
  FakeHost host;
  SessionScreen view() { return {exercise, 313, 369, 20, host}; }
};

// A fixed seed makes the drawn exercises the same in every run.
ExerciseSession seeded(std::uint64_t seed) {
  return ExerciseSession(std::make_unique<SeededRandom>(seed));
}

// Needs a drawn exercise: problem() is dereferenced at once, and it is null until next() has
// succeeded. Edit i is paired with answer value i. The wrong answer "x" is not a number at all,
// which is why the marks test below expects "nicht lesbar" for it.
void typeAnswers(ExerciseSession& session, bool right) {
  const TProblem& problem = *session.problem();
  for (std::size_t i = 0; i < problem.answerEdits.size(); ++i)
    problem.answerEdits[i]->setText(right ? problem.answerValues[i] : "x");
}

TEST(ExerciseSession, OnlyTheFirstCheckAfterADrawCounts) {
  Screen screen;
  ExerciseSession session = seeded(7);
  EXPECT_FALSE(session.check(screen.view()));  // nothing to check yet
  EXPECT_FALSE(session.checkEnabled());
  EXPECT_EQ(session.scoreText(), "0/0");

  // The second number of the score counts draws, not checks, so it is 1 before anything has been
  // checked. The failed check above left it at 0.
  ASSERT_TRUE(session.next(screen.view()));
  EXPECT_TRUE(session.checkEnabled() && session.solutionEnabled());
  EXPECT_EQ(session.scoreText(), "0/1");
  typeAnswers(session, false);
  session.check(screen.view());
  EXPECT_EQ(session.light(), ExerciseSession::Light::Red);
  typeAnswers(session, true);
  session.check(screen.view());
  EXPECT_EQ(session.light(), ExerciseSession::Light::Green);
  EXPECT_EQ(session.scoreText(), "0/1");  // right, but not at the first check

  // A new draw puts the light back to White and opens a new first check. With one late and one
  // prompt right answer the score goes from 0/1 to 1/2.
  ASSERT_TRUE(session.next(screen.view()));
  EXPECT_EQ(session.light(), ExerciseSession::Light::White);
  typeAnswers(session, true);
  session.check(screen.view());
  EXPECT_EQ(session.scoreText(), "1/2");
}

TEST(ExerciseSession, TheSolutionEndsScoringAndChecking) {
  Screen screen;
  ExerciseSession session = seeded(11);
  ASSERT_TRUE(session.next(screen.view()));
  ASSERT_TRUE(session.showSolution(screen.view()));
  EXPECT_FALSE(session.checkEnabled());
  EXPECT_TRUE(session.solutionEnabled());
  EXPECT_FALSE(session.scorable());
  // The host's list can hold boxes that are no longer alive, so only the living ones must have the
  // solution colour.
  for (const auto& box : screen.host.boxes) {
    if (box.alive) {
      EXPECT_EQ(box.color, colors::lime);
    }
  }
  session.check(screen.view());  // shown answers are right, yet count no more
  EXPECT_EQ(session.scoreText(), "0/1");
}

TEST(ExerciseSession, NoTickedTypeDrawsNothingAndKeepsTheExercise) {
  Screen screen;
  ExerciseSession session = seeded(3);
  ASSERT_TRUE(session.next(screen.view()));
  // The address is kept to show that the refused draw leaves the very same object in place, not
  // merely an equal exercise.
  const TProblem* shown = session.problem().get();
  // Type 1 is the only one ticked in a new session: clearing it leaves the mask at 0.
  session.setTypeTicked(1, false);
  EXPECT_EQ(session.enabledKinds(), 0);
  EXPECT_FALSE(session.next(screen.view()));
  EXPECT_EQ(session.problem().get(), shown);
  EXPECT_EQ(session.scoreText(), "0/1");
  EXPECT_STREQ(ExerciseSession::kNoKindsMessage, "Keine Aufgabentypen gewählt");
}

// A followed code numbers its exercises as its worksheet does, and the n-th exercise on the
// screen is the n-th on the sheet.
TEST(ExerciseSession, AFollowedCodeGivesTheSheetsExercisesInOrder) {
  const KindSet kinds = static_cast<KindSet>(kindMask(3) | kindMask(6));
  constexpr std::uint64_t kSeed = 0x5eed1234;
  Screen screen;
  // The session's own seed differs from kSeed, so the match with the sheet below can only come
  // from followCode() replacing the random source.
  ExerciseSession session = seeded(1);
  ASSERT_TRUE(session.next(screen.view()));
  EXPECT_EQ(sessionTitle(session), "Tarvenkolm");
  session.followCode(kinds, kSeed, "KER3-B8GA-XK");
  // Before the code's first exercise the title names the code alone.
  EXPECT_EQ(sessionTitle(session), "Tarvenkolm – Code KER3-B8GA-XK");
  EXPECT_EQ(session.problem(), nullptr);
  EXPECT_EQ(session.scoreText(), "0/0");
  EXPECT_FALSE(session.checkEnabled() || session.solutionEnabled());
  // 0 means that a code is followed but none of its exercises is drawn yet. Without a code the
  // number is nullopt, as checked at the end of this test.
  EXPECT_EQ(session.codeExerciseNumber(), 0);
  EXPECT_TRUE(session.typeTicked(3) && session.typeTicked(6) && !session.typeTicked(1));

  // A second generator with the same seed runs in step with the session. If either side drew one
  // random number more or less, the exercises after that point would differ, so the loop covers a
  // run of 13 and not just the first.
  SeededRandom sheet(kSeed);
  for (int n = 1; n <= 13; ++n) {
    ASSERT_TRUE(session.next(screen.view()));
    const auto expected = drawNextProblem(sheet, kinds);
    ASSERT_TRUE(expected);
    EXPECT_EQ(session.kind(), expected->kind) << n;
    EXPECT_EQ(session.problem()->taskText, expected->problem->taskText) << n;
    EXPECT_EQ(session.problem()->answerValues, expected->problem->answerValues) << n;
  }
  EXPECT_EQ(session.codeExerciseNumber(), 13);
  EXPECT_EQ(session.codeText(), "KER3-B8GA-XK");
  EXPECT_EQ(sessionTitle(session), "Tarvenkolm – Code KER3-B8GA-XK – Aufgabe 13");

  // A type ticked by hand ends the code; the ticks alone name the kinds from then on.
  session.setTypeTicked(1, true);
  EXPECT_FALSE(session.followsCode());
  EXPECT_EQ(session.codeExerciseNumber(), std::nullopt);
  // The kinds of the code stay ticked and type 1 joins them: the result is types 1, 3 and 6.
  EXPECT_EQ(session.enabledKinds(), kindMask(1) | kinds);
  EXPECT_EQ(sessionTitle(session), "Tarvenkolm");
}

TEST(ExerciseSession, MarksAreToldAfterTheExerciseText) {
  Screen screen;
  ExerciseSession session = seeded(5);
  session.setHelps({.marks = true});
  ASSERT_TRUE(session.next(screen.view()));
  // Taken before the first check, so it holds the exercise text without marks, and the count below
  // is the base for the two checks that follow.
  const std::string plain = session.exerciseDescription();
  const unsigned told = session.exerciseDescriptionCount();
  typeAnswers(session, false);
  session.check(screen.view());
  const TProblem& problem = *session.problem();
  std::string expected = plain;
  // Labels can end in blanks, which are cut before the verdict is added: "a= " gives the line "a=
  // nicht lesbar". A label of blanks only would give an empty name, since npos + 1 is 0.
  for (const auto& label : problem.answerLabels)
    expected += "\n" + label.substr(0, label.find_last_not_of(' ') + 1) + " nicht lesbar";
  EXPECT_EQ(session.exerciseDescription(), expected);
  // The same verdict again is told again.
  session.check(screen.view());
  // The count rises with each check although the text is the same both times. A shell that
  // compared only the texts would miss the second verdict.
  EXPECT_EQ(session.exerciseDescriptionCount(), told + 2);
}

}  // namespace
