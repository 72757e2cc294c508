/*
 * Builds a word problem on radioactive decay with a directly stated half-life in days. One
 * half-life and one time span are drawn, then one of five questions is picked: two compute what is
 * lost or left after the span, three compute the time until a given share is left. Each case adds
 * its own numbers to the text and the facts before the shared lambda stores them.
 */
#include <string>
#include <utility>

#include "exercise/generators/word_problem.h"
#include "exercise/problem.h"
#include "numbers/real.h"
#include "numbers/tnumber.h"

namespace {

constexpr int kSpanFirstHighExp = 2;
constexpr int kSpanRedrawHighExp = 3;
const std::string kTimeLabel = "Zeit in Tagen:";

}  // namespace

std::unique_ptr<TProblem> TProblem::CreateDecay(Random& random) {
  for (;;) {
    const TNumber halfLife = TNumber::CreateSignificant(random, 2, 0, 2);
    std::string text =
        "Ein radioaktiver Stoff hat eine Halbwertszeit von " + halfLife.toText() + " Tagen. ";
    // The span is drawn before the question is chosen, so facts.span is also filled for the three
    // questions that ask for a time and never show it.
    const auto span = drawSpan(random, halfLife.value, kSpanFirstHighExp, kSpanRedrawHighExp);
    if (!span) continue;  // cannot happen for these half-lives; kept so the loop cannot hang
    const Real T = halfLife.value;
    const Real t = span->value;
    DecayFacts facts;
    facts.drawnHalfLife = halfLife;
    facts.halfLife = T;
    facts.span = *span;
    // Must be called after a case has set its own fields, since it copies facts into the problem
    // at that moment.
    auto withFacts = [&facts](std::unique_ptr<TProblem> problem, DecayQuestion question) {
      facts.question = question;
      problem->facts = {4, facts};
      return problem;
    };

    switch (random.below(5)) {
      case 0:
        text += "Um wie viel Prozent nimmt die Menge in " + span->toText() + " Tagen ab?";
        // After two half-lives a quarter is left, so the answer is 100 * (1 - 0.25) = 75.
        return withFacts(singleAnswerProblem(text, "p in % ", 100 * (1 - remainingShare(t, T))),
                         DecayQuestion::PercentLost);
      case 1: {
        const TNumber atoms = TNumber::CreateSignificant(random, 2, 0, 2);
        text += "Wie viel ist von " + atoms.toText() + " Millionen Atomen dieses Stoffes in " +
                span->toText() + " Tagen noch übrig?";
        facts.amount = atoms;
        return withFacts(
            singleAnswerProblem(text, "Anzahl in Millionen:", atoms.value * remainingShare(t, T)),
            DecayQuestion::AmountAfter);
      }
      case 2: {
        TNumber before = TNumber::CreateSignificant(random, 2, 0, 2);
        TNumber after = TNumber::CreateSignificant(random, 2, 0, 2);
        // The larger amount has to be the starting one, which keeps after / before at most 1 and
        // the time from going negative. Equal draws stay as they are, with a share of 1.
        if (before.value < after.value) std::swap(before, after);
        text += "Nach welcher Zeit bleiben von den anfangs vorhandenen " + before.toText() +
                " Millionen Atomen dieses Stoffes noch " + after.toText() + " Millionen übrig?";
        facts.before = before;
        facts.after = after;
        return withFacts(
            singleAnswerProblem(text, kTimeLabel, spanUntilShare(T, after.value / before.value)),
            DecayQuestion::SpanBetween);
      }
      case 3: {
        // Two significant digits in the decades -1 and 0, so from 0.1% to below 10%: the answer is
        // more than three half-lives.
        const TNumber percent = TNumber::CreateSignificant(random, 2, -1, 0);
        text += "Nach welcher Zeit sind nur noch " + percent.toText() +
                "% der ursprüglichen Menge vorhanden?";
        facts.percent = percent;
        return withFacts(
            singleAnswerProblem(text, kTimeLabel, spanUntilShare(T, percent.value / 100)),
            DecayQuestion::SpanUntilPercent);
      }
      default: {
        const TNumber share = drawProperFraction(random);
        text += "Nach welcher Zeit sind nur noch " + fractionText(share) +
                " der ursprüglichen Menge vorhanden?";
        facts.share = share;
        // The cast forces a floating-point division; as integers, 3 / 8 would give 0 instead of
        // 0.375.
        return withFacts(singleAnswerProblem(text, kTimeLabel,
                                             spanUntilShare(T, static_cast<Real>(share.numerator) /
                                                                   share.denominator)),
                         DecayQuestion::SpanUntilFraction);
      }
    }
  }
}
