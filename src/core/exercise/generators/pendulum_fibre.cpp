/*
 * Builds two exercises, a pendulum losing amplitude and a fibre losing light power, from one
 * shared routine. Their wording, units and number ranges sit in two constant tables, while the
 * routine draws the numbers, settles on a half-life, picks one of six questions and computes the
 * answer. The half-life is either stated outright or has to be worked out from a percentage lost
 * over a span. Text pieces and drawn numbers are joined in a fixed order, so the tables and the
 * switch must be changed together.
 */
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "exercise/generators/word_problem.h"
#include "exercise/problem.h"
#include "numbers/real.h"
#include "numbers/tnumber.h"

namespace {

// A question is its text pieces with the drawn numbers between them.
struct Question {
  std::array<const char*, 3> pieces;  // the third only after a second number
  const char* label;
};

// What the pendulum and the fibre exercise differ in: the span of the half-life is time in
// minutes for one and distance in km for the other.
struct DecayStory {
  // With two significant digits, 0 gives 1.0 to 9.9 and -1 gives 0.10 to 0.99.
  int halfLifeExp;                     // decade of the half-life drawn directly
  std::vector<std::string> decreases;  // percent
  // Chosen independently of the decrease, so each span has to make sense with each percentage in
  // the list.
  std::vector<std::string> spans;      // of the stated decrease
  const char* halfLifeBefore;
  const char* halfLifeAfter;
  const char* decreaseBefore;
  const char* decreaseAfter;
  // Percent lost over a span, value after a span, span between two values, span until a
  // percentage is left, span until a fraction is left, span until a percentage is lost.
  std::array<Question, 6> questions;
};

// Initialised by position, so the entries must follow the field order of DecayStory. Numbers are
// inserted without added blanks: the pieces carry the spaces and units themselves.
const DecayStory kPendulum = {
    0,
    {"10", "5", "15", "7,5", "20"},
    {"12", "15", "25", "30", "20"},
    "Ein langes Pendel hat nach ",
    " Minuten nur noch die halbe maximale Auslenkung. ",
    "Bei einem langen Pendel ist die maximale Auslenkung nach ",
    " Minuten ",
    {{
        {{"Um wie viel Prozent nimmt die Auslenkung in ", " Minuten ab?", ""}, "p in % "},
        {{" Wie groß ist die Auslenkung nach ", " Minuten, wenn sie zu Beginn ", " cm betrug. "},
         "Auslenkung in cm:"},
        {{"Wie lange dauert es, bis die anfangs vorhandenen Auslenkung von ", " cm auf ",
          " cm zurückgegangen ist?"},
         "Zeit in Minuten:"},
        {{"Nach welcher Zeit ist die Auslenkung auf ", "% der ursprüglichen Größe zurückgegangen?",
          ""},
         "Zeit in Minuten:"},
        {{"Nach welcher Zeit beträgt die Auslenkung nur noch ", " des ursprünglichen Werts?", ""},
         "Zeit in Minuten:"},
        {{"In welcher Zeit geht die Auslenkung um ", "% zurück?", ""}, "Zeit in Minuten:"},
    }},
};

// A listed decrease may exceed one half: 75% lost over 2 km leaves a quarter, which is two
// half-lives, so the half-life is 1 km.
const DecayStory kFibre = {
    -1,
    {"10", "25", "15", "75", "20"},
    {"2", "5", "2,5", "3", "1,5"},
    "Bei einem Glasfaserkabel ist die Lichtleistung des Signals nach ",
    " km nur noch halb so groß. ",
    "Bei einem Glasfaserkabel ist die Lichtleistung des Signals nach ",
    " km ",
    {{
        {{"Um wie viel Prozent hat die Lichtleistung nach ", " km abgenommen?", ""}, "p in % "},
        {{" Wie groß ist die Lichtleistung nach ", " km, wenn sie zu Beginn ", " Watt betrug. "},
         "Leistung in Watt:"},
        {{"Wie lang ist das Kabel, wenn die eingehende Leistung von ", " Watt auf ",
          " Watt zurückgegangen ist?"},
         "Länge in km:"},
        {{"Nach welcher Strecke ist die Leistung auf ",
          "% der ursprüglichen Leistung zurückgegangen?", ""},
         "Strecke in km:"},
        {{"Nach welcher Strecke beträgt die Leistung nur noch ", " des ursprünglichen Werts?", ""},
         "Strecke in km:"},
        {{"Nach welcher Strecke geht die Leistung um ", "% zurück?", ""}, "Strecke in km:"},
    }},
};

constexpr int kSpanFirstHighExp = 1;
constexpr int kSpanRedrawHighExp = 1;

// The kind is stored next to the facts in the finished problem and has no influence on the numbers
// drawn.
std::unique_ptr<TProblem> createDecayStory(Random& random, const DecayStory& story, int kind) {
  for (;;) {
    // Drawn even when the text then states a decrease instead. In that case facts.drawnHalfLife
    // keeps this number, but T and facts.halfLife hold the derived one.
    const TNumber drawnHalfLife =
        TNumber::CreateSignificant(random, 2, story.halfLifeExp, story.halfLifeExp);
    Real T = drawnHalfLife.value;
    std::string text;
    DecayFacts facts;
    facts.drawnHalfLife = drawnHalfLife;
    // One draw in three states the half-life directly; the others make the pupil derive it first.
    if (random.below(3) == 0) {
      text = story.halfLifeBefore + drawnHalfLife.toText() + story.halfLifeAfter;
    } else {
      const TNumber decrease = TNumber::CreateChoice(random, story.decreases);
      const TNumber span = TNumber::CreateChoice(random, story.spans);
      text = story.decreaseBefore + span.toText() + story.decreaseAfter + decrease.toText() +
             "% kleiner. ";
      T = halfLifeFromDecrease(span.value, decrease.value);
      facts.halfLifeGiven = false;
      facts.decrease = decrease;
      facts.decreaseSpan = span;
    }
    // The shortest fibre half-lives leave no span of the asked form; draw again then.
    const auto span = drawSpan(random, T, kSpanFirstHighExp, kSpanRedrawHighExp);
    // Starts over with a new half-life and an empty text, because another try with the same T
    // could fail again.
    if (!span) continue;
    const Real t = span->value;
    facts.halfLife = T;
    facts.span = *span;

    const int asked = random.below(6);
    // The same number selects the enum value, the table entry and the switch case, so all three
    // must keep the same order.
    facts.question = static_cast<DecayQuestion>(asked);
    auto withFacts = [&facts, kind](std::unique_ptr<TProblem> problem) {
      problem->facts = {kind, facts};
      return problem;
    };
    const Question& question = story.questions[static_cast<std::size_t>(asked)];
    auto withOne = [&](const std::string& number) {
      return question.pieces[0] + number + question.pieces[1];
    };
    // Gives piece 0, first number, piece 1, second number, piece 2. The third piece is appended
    // only here, which is why questions with one number leave it empty.
    auto withTwo = [&](const std::string& first, const std::string& second) {
      return withOne(first) + second + question.pieces[2];
    };
    switch (asked) {
      case 0:
        return withFacts(singleAnswerProblem(text + withOne(span->toText()), question.label,
                                             100 * (1 - remainingShare(t, T))));
      case 1: {
        const TNumber start = TNumber::CreateSignificant(random, 2, 0, 0);
        facts.amount = start;
        // The span goes into the text before the starting value, as the pieces expect. A start of
        // 8 after one half-life leaves 4.
        return withFacts(singleAnswerProblem(text + withTwo(span->toText(), start.toText()),
                                             question.label, start.value * remainingShare(t, T)));
      }
      case 2: {
        TNumber before = TNumber::CreateSignificant(random, 2, 0, 0);
        TNumber after = TNumber::CreateSignificant(random, 2, 0, 0);
        // Without the swap a share above 1 would ask for a negative span.
        if (before.value < after.value) std::swap(before, after);
        facts.before = before;
        facts.after = after;
        return withFacts(singleAnswerProblem(text + withTwo(before.toText(), after.toText()),
                                             question.label,
                                             spanUntilShare(T, after.value / before.value)));
      }
      case 3: {
        // From 0.1 to below 10, so this asks for a far decayed state, more than three half-lives
        // on.
        const TNumber left = TNumber::CreateSignificant(random, 2, -1, 0);
        facts.percent = left;
        return withFacts(singleAnswerProblem(text + withOne(left.toText()), question.label,
                                             spanUntilShare(T, left.value / 100)));
      }
      case 4: {
        const TNumber share = drawProperFraction(random);
        facts.share = share;
        // The cast keeps the division from being done in integers, where a proper fraction would
        // become 0.
        return withFacts(singleAnswerProblem(
            text + withOne(fractionText(share)), question.label,
            spanUntilShare(T, static_cast<Real>(share.numerator) / share.denominator)));
      }
      default: {
        const TNumber lost = TNumber::CreateSignificant(random, 2, -1, 0);
        // This field holds the percentage lost here but the percentage left in case 3;
        // facts.question tells which one is meant.
        facts.percent = lost;
        // The loss is turned into the share left: 5% lost means 0.95. As the loss stays below 10%,
        // the divisor-free share is above 0.9 and the answer is a small part of a half-life.
        return withFacts(singleAnswerProblem(text + withOne(lost.toText()), question.label,
                                             spanUntilShare(T, (100 - lost.value) / 100)));
      }
    }
  }
}

}  // namespace

// The number passed with each story becomes the kind stored beside its facts, so it must stay
// distinct from the one used for the fibre.
std::unique_ptr<TProblem> TProblem::CreatePendulum(Random& random) {
  return createDecayStory(random, kPendulum, 9);
}

std::unique_ptr<TProblem> TProblem::CreateFibre(Random& random) {
  return createDecayStory(random, kFibre, 12);
}
