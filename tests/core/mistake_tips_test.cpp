#include "helps/mistake_tips.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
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
      if (entry.match == MistakeEntry::Match::Value && isClose(*mistaken[box], expected[box]))
        return std::nullopt;
      typed[box] = roundedText(*mistaken[box]);
      if (judgeAnswer(typed[box], problem.answerValues[box]) == AnswerResult::Accepted)
        return std::nullopt;
    }
    any = true;
  }
  if (!any) return std::nullopt;
  return typed;
}

// The exercise's variant as far as the mistakes differ in it: the question asked and how the
// text states its rate.
std::string variantOf(const ExerciseFacts& facts) {
  if (const auto* d = std::get_if<DecayFacts>(&facts.numbers))
    return "question " + std::to_string(static_cast<int>(d->question)) +
           (d->halfLifeGiven ? ", half-life" : ", decrease");
  if (const auto* i = std::get_if<InterestFacts>(&facts.numbers))
    return "question " + std::to_string(static_cast<int>(i->question));
  if (const auto* p = std::get_if<PressureFacts>(&facts.numbers))
    return "body " + std::to_string(p->body) + ", question " +
           std::to_string(static_cast<int>(p->question));
  if (const auto* c = std::get_if<CoolingFacts>(&facts.numbers))
    return "question " + std::to_string(static_cast<int>(c->question)) +
           (c->halvingGiven ? ", halving" : ", decrease");
  if (const auto* x = std::get_if<IntersectionFacts>(&facts.numbers))
    return "question " + std::to_string(static_cast<int>(x->question));
  return "";
}

// The typed answers are explained by another tip too: they are a rounding of the right
// answers, or the mistaken answers of an entry with another tip. Such a coincidence gets the
// tip that comes first.
bool alsoExplainedOtherwise(const MistakeEntry& entry, const TProblem& problem,
                            const std::vector<std::string>& typed) {
  const auto expected = expectedOf(problem);
  for (std::size_t box = 0; box < typed.size(); ++box)
    if (roundedTooCoarsely(typed[box], expected[box])) return true;
  for (const MistakeEntry& other : mistakeCatalogue()) {
    if (!(other.kinds & kindBit(problem.facts.kind)) || std::string(other.tip) == entry.tip ||
        other.match == MistakeEntry::Match::NotPositive)
      continue;
    const MistakenAnswers mistaken = other.mistaken(problem.facts, expected);
    bool all = true;
    bool any = false;
    for (std::size_t box = 0; box < typed.size() && box < mistaken.size(); ++box) {
      if (!mistaken[box]) continue;
      double value = 0;
      all = all && parseAnswer(typed[box], value) && isClose(value, *mistaken[box]) &&
            (other.match == MistakeEntry::Match::NearRight ||
             !isClose(*mistaken[box], expected[box]));
      any = true;
    }
    if (any && all) return true;
  }
  return false;
}

// Every entry of the catalogue, for every kind and variant it covers, fires on real
// exercises: typing its mistaken answers (as a pupil writes them, four significant digits)
// gets its own tip on at least 95 % of the seeded exercises it applies to, leaving out only
// the coincidences where another tip explains the same answers; and those are few.
TEST(MistakeCatalogue, EveryEntryGetsItsOwnTipOnRealExercises) {
  constexpr std::uint64_t kSeeds = 3000;
  const auto& table = mistakeCatalogue();
  for (int kind = 1; kind <= kKindCount; ++kind) {
    std::vector<std::unique_ptr<TProblem>> problems;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
      SeededRandom random(seed * 31 + static_cast<std::uint64_t>(kind));
      problems.push_back(createProblem(kind, random));
    }
    for (const MistakeEntry& entry : table) {
      if (!(entry.kinds & kindBit(kind))) continue;
      struct Counts {
        int applied = 0;
        int clear = 0;
        int own = 0;
      };
      std::map<std::string, Counts> byVariant;
      for (const auto& problem : problems) {
        const auto typed = typedMistake(entry, *problem);
        if (!typed) continue;
        Counts& counts = byVariant[variantOf(problem->facts)];
        ++counts.applied;
        if (alsoExplainedOtherwise(entry, *problem, *typed)) continue;
        ++counts.clear;
        counts.own += mistakeTip(*problem, *typed) == entry.tip ? 1 : 0;
      }
      EXPECT_FALSE(byVariant.empty()) << entry.name << " kind " << kind;
      for (const auto& [variant, counts] : byVariant) {
        if (counts.applied < 20) continue;  // too few for a share; the other variants decide
        const std::string where = std::string(entry.name) + " kind " + std::to_string(kind) + " " +
                                  variant + ": " + std::to_string(counts.own) + " of " +
                                  std::to_string(counts.clear) + " of " +
                                  std::to_string(counts.applied);
        EXPECT_GE(counts.own * 100, counts.clear * 95) << where;
        // Two graphs with equal factors: the upside-down ratio and the flipped shifts give the
        // same x, a quarter of those exercises.
        EXPECT_GE(counts.clear * 100, counts.applied * 70) << where;
      }
    }
  }
}

// A value to the given significant digits, with a decimal comma or point.
std::string significant(Real x, int digits, char separator) {
  if (x == 0) return "0";
  const int decimals = std::max(0, digits - 1 - static_cast<int>(floor(log10(fabs(x)))));
  std::array<char, 64> buffer{};
  const auto end = std::to_chars(buffer.data(), buffer.data() + buffer.size(),
                                 static_cast<double>(x), std::chars_format::fixed, decimals)
                       .ptr;
  std::string text(buffer.data(), end);
  if (const auto point = text.find('.'); point != std::string::npos) text[point] = separator;
  return text;
}

// The value as a fraction with a denominator up to 1000, when it is one.
std::optional<std::string> asFraction(Real x) {
  for (long long d = 2; d <= 1000; ++d) {
    const Real n = nearbyint(x * d);
    if (fabs(x * d - n) < 1e-9L * d && fmod(n, d) != 0)
      return decimalText(static_cast<long long>(n)) + "/" + decimalText(d);
  }
  return std::nullopt;
}

// The right answer in every form a pupil types it (as stored, rounded to four or five
// significant digits, with a comma or a point, as a fraction) is accepted and never draws a
// tip.
TEST(MistakeTips, RightAnswersNeverGetATip) {
  int fractions = 0;
  for (int kind = 1; kind <= kKindCount; ++kind) {
    for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
      SeededRandom random(seed * 7919 + static_cast<std::uint64_t>(kind));
      const auto problem = createProblem(kind, random);
      const auto expected = expectedOf(*problem);
      std::vector<std::vector<std::string>> forms = {problem->answerValues};
      for (int digits : {4, 5})
        for (char separator : {',', '.'}) {
          std::vector<std::string> typed;
          for (Real x : expected) typed.push_back(significant(x, digits, separator));
          forms.push_back(typed);
        }
      std::vector<std::string> rounded;
      std::vector<std::string> fraction;
      for (Real x : expected) {
        rounded.push_back(roundedText(x));
        const auto f = asFraction(x);
        fraction.push_back(f.value_or(roundedText(x)));
        fractions += f ? 1 : 0;
      }
      forms.push_back(rounded);
      forms.push_back(fraction);
      for (const auto& typed : forms) {
        for (std::size_t box = 0; box < typed.size(); ++box)
          ASSERT_EQ(judgeAnswer(typed[box], problem->answerValues[box]), AnswerResult::Accepted)
              << kind << " " << seed << " " << typed[box];
        ASSERT_FALSE(mistakeTip(*problem, typed)) << kind << " " << seed << " " << typed[0];
      }
    }
  }
  EXPECT_GT(fractions, 1000);
}

// A one-digit rounding of the right answer that happens to equal a mistake's value is a
// rounding: it gets the rounding tip, not the mistake's.
TEST(MistakeTips, CoincidenceOfARoundingWithAMistakeGetsTheRoundingTip) {
  int coincidences = 0;
  for (int kind = 1; kind <= kKindCount; ++kind) {
    for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
      SeededRandom random(seed);
      const auto problem = createProblem(kind, random);
      const auto expected = expectedOf(*problem);
      for (const MistakeEntry& entry : mistakeCatalogue()) {
        if (!(entry.kinds & kindBit(kind)) || entry.match == MistakeEntry::Match::NotPositive)
          continue;
        const MistakenAnswers mistaken = entry.mistaken(problem->facts, expected);
        for (std::size_t box = 0; box < expected.size(); ++box) {
          if (!mistaken[box] || expected[box] == 0) continue;
          std::vector<std::string> typed = problem->answerValues;
          typed[box] = significant(expected[box], 1, ',');
          double value = 0;
          if (judgeAnswer(typed[box], problem->answerValues[box]) == AnswerResult::Accepted ||
              !roundedTooCoarsely(typed[box], expected[box]) || !parseAnswer(typed[box], value) ||
              !isClose(value, *mistaken[box]))
            continue;
          ++coincidences;
          EXPECT_EQ(mistakeTip(*problem, typed), kRoundingTip)
              << entry.name << " kind " << kind << " seed " << seed << " " << typed[box];
        }
      }
    }
  }
  EXPECT_GT(coincidences, 10);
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
    // With c = 2 it is y - c, not y, that changes by the factor b.
    EXPECT_EQ(mistakeTip(*problem, {"2", "2"}),
              "b und 1/b verwechselt? Prüfe, mit welchem Faktor sich y - c ändert, wenn x um 1 "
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

// The teachers' table in docs/tips.md names every tip with its kinds, word for word.
TEST(MistakeCatalogue, TeachersTableListsEveryTip) {
  std::ifstream file(TARVENKOLM_DOCS_DIR "/tips.md");
  ASSERT_TRUE(file);
  std::vector<std::string> rows;
  for (std::string line; std::getline(file, line);)
    if (line.starts_with("| ")) rows.push_back(line);
  auto listed = [&](const std::string& tip, const std::string& kinds) {
    return std::any_of(rows.begin(), rows.end(), [&](const std::string& row) {
      return row.ends_with("| " + kinds + " | " + tip + " |");
    });
  };
  EXPECT_TRUE(listed(kNumberAloneTip, "all"));
  EXPECT_TRUE(listed(kRoundingTip, "all"));
  EXPECT_TRUE(listed(kDirectionControlTip, "all"));
  for (const MistakeEntry& entry : mistakeCatalogue()) {
    std::string kinds;
    for (int kind = 1; kind <= kKindCount; ++kind)
      if (entry.kinds & kindBit(kind)) kinds += (kinds.empty() ? "" : ", ") + std::to_string(kind);
    EXPECT_TRUE(listed(entry.tip, kinds)) << entry.name << " (" << kinds << "): " << entry.tip;
  }
}

// Where 0 is expected, a box with punctuation alone is wrong and gets the tip to type just the
// number; a box with a direction control gets the tip to type it again.
TEST(MistakeTips, NoDigitOrHiddenControlsGetATip) {
  int zeros = 0;
  for (std::uint64_t seed = 1; seed <= 300 && zeros < 3; ++seed) {
    SeededRandom random(seed);
    const auto problem = createProblem(8, random);
    if (problem->answerValues[0] != "0") continue;
    ++zeros;
    for (const char* typed : {",", ".", "-,", "e5", "+.e7", ",/1"})
      EXPECT_EQ(mistakeTip(*problem, {typed}), kNumberAloneTip) << typed;
    EXPECT_EQ(mistakeTip(*problem, {"\u202E"
                                    "0"}),
              kDirectionControlTip);
    EXPECT_EQ(mistakeTip(*problem, {"0\u200E"}), kDirectionControlTip);
    EXPECT_FALSE(mistakeTip(*problem, {"\u200B"
                                       "0"}));  // read as 0: right
    EXPECT_FALSE(mistakeTip(*problem, {""}));
  }
  EXPECT_EQ(zeros, 3);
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
      {"0,72", 0.7159L, true},
      {"37,7", 37.66L, true},
      {"38", 37.66L, true},
      {"0,71", 0.7159L, true},     // cut instead of rounded
      {"0,7159", 0.7159L, false},  // accepted
      {"2,05", 2, false},          // not what 2 rounds to
      {"0,7", 0.76L, false},       // more than 5 % off
      {"3400", 3412, true},
      {"3000", 3012, true},
      {"3,4", 3.46L, true},   // cut
      {"3500", 3412, false},  // neither a rounding nor a cut of 3412
      {"3,5", 3.44L, false},
      {"-0,72", -0.7159L, true},
      {"0,72", -0.7159L, false},
      {"7E-1", 0.7159L, false},
      {"1/3", 0.3334L, false},
      {"abc", 1, false},
      // One significant digit: a rounding counts however far off, a cut only within 5 %.
      {"2", 1.6L, true},
      {"0,2", 0.17L, true},
      {"2", 1.5L, false},  // halfway: a rounding of neither side
      {"3000", 2600, true},
      {"0,1", 0.16L, false},
      {"2", 2.6L, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(roundedTooCoarsely(c.typed, c.expected), c.coarse) << c.typed;
}

}  // namespace
