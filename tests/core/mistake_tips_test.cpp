#include "helps/mistake_tips.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "exercise/kinds.h"
#include "helps/mistake_catalogue.h"
#include "numbers/decimal_text.h"
#include "numbers/random.h"
#include "numbers/real.h"
#include "numbers/rounded_text.h"

namespace {

std::vector<Real> expectedOf(const TProblem& problem) {
  std::vector<Real> values;
  for (const auto& text : problem.answerValues) values.push_back(*readDecimalText(text));
  return values;
}

// What a pupil who made the entry's mistake types: the mistaken value as written on paper,
// the right answer in every box the mistake leaves alone. None when the entry does not apply.
std::optional<std::vector<std::string>> typedMistake(const MistakeEntry& entry,
                                                     const TProblem& problem) {
  const auto expected = expectedOf(problem);
  const MistakenAnswers mistaken = entry.mistaken(problem.facts, expected);
  std::vector<std::string> typed = problem.answerValues;
  bool any = false;
  for (std::size_t box = 0; box < typed.size() && box < mistaken.size(); ++box) {
    if (!mistaken[box]) continue;
    if (entry.match == MistakeEntry::Match::NotPositive) {
      typed[box] = roundedText(-expected[box]);
    } else {
      if (isClose(*mistaken[box], expected[box])) return std::nullopt;
      typed[box] = roundedText(*mistaken[box]);
    }
    any = true;
  }
  if (!any) return std::nullopt;
  return typed;
}

// Every entry of the catalogue, for every kind it names, fires on real exercises: among
// seeded draws of the kind, some exercise lets it apply, and typing its mistaken answers
// gets its tip (or, where an earlier entry describes the very same answers, that one's).
TEST(MistakeCatalogue, EveryEntryFiresOnRealExercises) {
  const auto& table = mistakeCatalogue();
  for (std::size_t index = 0; index < table.size(); ++index) {
    const MistakeEntry& entry = table[index];
    for (int kind = 1; kind <= kKindCount; ++kind) {
      if (!(entry.kinds & kindBit(kind))) continue;
      int applied = 0;
      int ownTip = 0;
      for (std::uint64_t seed = 1; seed <= 3000 && ownTip < 5; ++seed) {
        SeededRandom random(seed);
        const auto problem = createProblem(kind, random);
        const auto typed = typedMistake(entry, *problem);
        if (!typed) continue;
        ++applied;
        const auto tip = mistakeTip(*problem, *typed);
        ASSERT_TRUE(tip) << entry.name << " kind " << kind << " seed " << seed;
        if (*tip == entry.tip) ++ownTip;
      }
      EXPECT_GE(ownTip, 5) << entry.name << " kind " << kind << " applied " << applied;
    }
  }
}

// The right answer, as stored or as a pupil rounds it, never draws a tip; nor does a value
// of a mistake whose result would be right anyway.
TEST(MistakeTips, RightAnswersNeverGetATip) {
  for (int kind = 1; kind <= kKindCount; ++kind) {
    for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
      SeededRandom random(seed * 7919 + static_cast<std::uint64_t>(kind));
      const auto problem = createProblem(kind, random);
      std::vector<std::string> rounded;
      for (Real x : expectedOf(*problem)) rounded.push_back(roundedText(x));
      ASSERT_FALSE(mistakeTip(*problem, problem->answerValues)) << kind << " " << seed;
      ASSERT_FALSE(mistakeTip(*problem, rounded)) << kind << " " << seed;
    }
  }
}

// One right and one wrong box: a tip can only come from the wrong one, never from the box
// that is right.
TEST(MistakeTips, AcceptedBoxNeverExplainsTheWrongOne) {
  for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
    SeededRandom random(seed);
    const auto problem = createProblem(2, random);  // b, c
    const auto expected = expectedOf(*problem);
    // Right b, a c no mistake gives: far off and never a sign flip.
    const std::vector<std::string> typed = {problem->answerValues[0],
                                            roundedText(fabs(expected[1]) + 100)};
    EXPECT_FALSE(mistakeTip(*problem, typed)) << seed;
  }
}

TEST(MistakeTips, WorkedExamplesFromTheClassroom) {
  struct Case {
    int kind;
    std::uint64_t seed;
  };
  // The two-point exercise with P(3|-8) and Q(1|-2): a = 1, b = -2 passes through both.
  bool negativeBaseSeen = false;
  for (std::uint64_t seed = 1; seed <= 5000 && !negativeBaseSeen; ++seed) {
    SeededRandom random(seed);
    const auto problem = createProblem(5, random);
    if (problem->answerValues != std::vector<std::string>{"-1", "2"}) continue;
    if (problem->questionText.find("P(3|-8)") == std::string::npos ||
        problem->questionText.find("Q(1|-2)") == std::string::npos)
      continue;
    negativeBaseSeen = true;
    EXPECT_EQ(mistakeTip(*problem, {"1", "-2"}),
              "Die Basis b einer Exponentialfunktion ist immer positiv.");
  }
  EXPECT_TRUE(negativeBaseSeen);

  // b = 0,5 and c = 2 swapped: the first box alone would also read as 1/b.
  bool swapSeen = false;
  for (std::uint64_t seed = 1; seed <= 5000 && !swapSeen; ++seed) {
    SeededRandom random(seed);
    const auto problem = createProblem(2, random);
    if (problem->answerValues != std::vector<std::string>{"0,5", "2"}) continue;
    swapSeen = true;
    EXPECT_EQ(mistakeTip(*problem, {"2", "0,5"}), "Hast du b und c vertauscht?");
    EXPECT_EQ(mistakeTip(*problem, {"2", "2"}),
              "b und 1/b verwechselt? Prüfe, mit welchem Faktor sich y ändert, wenn x um 1 "
              "wächst.");
  }
  EXPECT_TRUE(swapSeen);

  // The rate asked: 1,05 (growth factor) and 0,05 (fraction) for 5 %.
  int rates = 0;
  for (std::uint64_t seed = 1; seed <= 5000 && rates < 3; ++seed) {
    SeededRandom random(seed);
    const auto problem = createProblem(10, random);
    if (problem->answerValues[0] != "5") continue;
    const auto* facts = std::get_if<InterestFacts>(&problem->facts.numbers);
    ASSERT_TRUE(facts);
    if (facts->question != InterestQuestion::Rate) continue;
    ++rates;
    EXPECT_EQ(mistakeTip(*problem, {"1,05"}),
              "Gefragt ist der Zinssatz in Prozent, nicht der Wachstumsfaktor.");
    EXPECT_EQ(mistakeTip(*problem, {"0,05"}),
              "Gib den Zinssatz in Prozent an, nicht als Dezimalbruch.");
    EXPECT_EQ(mistakeTip(*problem, {"5 %"}), kNumberAloneTip);
    EXPECT_FALSE(mistakeTip(*problem, {"7"}));  // wrong, but no typical mistake
  }
  EXPECT_EQ(rates, 3);
}

// Every kind whose answers are not always short exact numbers.
TEST(MistakeTips, CoarseRoundingAndStrayCharactersInEveryKind) {
  for (int kind : {4, 7, 9, 10, 11, 12, 13, 14}) {
    int rounded = 0;
    for (std::uint64_t seed = 1; seed <= 500; ++seed) {
      SeededRandom random(seed);
      const auto problem = createProblem(kind, random);
      const auto expected = expectedOf(*problem);
      // Two significant digits where that is no longer accepted.
      std::vector<std::string> typed = problem->answerValues;
      const Real x = expected[0];
      if (x == 0) continue;
      const Real unit = pow(Real(10.0L), floor(log10(fabs(x))) - 1);
      const Real coarse = nearbyint(x / unit) * unit;
      if (isClose(coarse, x)) continue;
      typed[0] = decimalText(coarse);
      EXPECT_EQ(mistakeTip(*problem, typed), kRoundingTip) << kind << " " << typed[0];
      ++rounded;
      typed[0] = roundedText(x) + " cm";
      EXPECT_EQ(mistakeTip(*problem, typed), kNumberAloneTip) << kind << " " << typed[0];
    }
    EXPECT_GT(rounded, 0) << kind;
  }
}

TEST(NumberAlone, StripsUnitsSignsBlanksAndGrouping) {
  const std::pair<std::string, std::optional<std::string>> cases[] = {
      {"2,094 cm", "2,094"},   {"37,7%", "37,7"},     {"1.000", "1000"},
      {"1.234,5 €", "1234,5"}, {"20 °C", "20"},       {"x = 2", "2"},
      {"1 000", "1000"},       {"3Jahre", "3"},       {"-12.500.000", "-12500000"},
      {"2,5", std::nullopt},   {"1.5", std::nullopt}, {"1.2345", std::nullopt},
      {"cm", std::nullopt},    {"", std::nullopt},    {"1/2", std::nullopt},
  };
  for (const auto& [typed, alone] : cases) EXPECT_EQ(numberAlone(typed), alone) << typed;
}

TEST(RoundedTooCoarsely, OnlyARoundingOrCutOfTheExpectedValue) {
  struct Case {
    const char* typed;
    Real expected;
    bool coarse;
  };
  const Case cases[] = {
      {"0,72", 0.7159L, true},    {"37,7", 37.66L, true},    {"38", 37.66L, true},
      {"0,71", 0.7159L, true},     // cut instead of rounded
      {"0,7159", 0.7159L, false},  // accepted
      {"2,05", 2, false},          // not what 2 rounds to
      {"0,7", 0.76L, false},       // more than 5 % off
      {"3400", 3412, true},       {"3000", 3012, true},      {"3,4", 3.46L, true},  // cut
      {"3500", 3412, false},  // neither a rounding nor a cut of 3412
      {"3,5", 3.44L, false},      {"-0,72", -0.7159L, true}, {"0,72", -0.7159L, false},
      {"7E-1", 0.7159L, false},   {"1/3", 0.3334L, false},   {"abc", 1, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(roundedTooCoarsely(c.typed, c.expected), c.coarse) << c.typed;
}

}  // namespace
