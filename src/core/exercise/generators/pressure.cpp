/*
 * Builds one word problem about air pressure that falls by a fixed percentage per kilometre. A
 * body is drawn first, then one of three questions, then that question's own number, so the order
 * of the draws decides which exercise a random sequence gives. All three questions rest on p = p0
 * · (1 - r/100)^h: the first evaluates it, the other two solve it for h. The numbers used also go
 * into the facts stored with the problem.
 */
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "exercise/generators/word_problem.h"
#include "exercise/problem.h"
#include "numbers/real.h"
#include "numbers/tnumber.h"

namespace {

// The statement ends in a space, because the question is appended to it directly.
struct Body {
  Real surfacePressure;  // hPa
  Real decreasePerKm;    // percent
  const char* statement;
};

// Titan's and Venus's rates are the decrease that takes 1500 hPa to 1 hPa in 175 km and
// 90000 hPa to half in 7,7 km, written as fixed constants.
const std::array<Body, 3> kBodies = {{
    {1013, 12,
     "Auf der Erde beträgt der Luftdruck in Meereshöhe ca 1013 hPa und fällt je höher man "
     "kommt um 12% je km. "},
    {1500, 4.0928673L,
     "Auf dem Saturnmond Titan beträgt der Luftdruck an der Oberfläche ca 1500 hPa und sinkt "
     "exponentiell bis auf 1 hPa in 175 km Höhe. "},
    {90000, 8.608628377L,
     "Auf der Venus beträgt der Luftdruck an der Oberfläche ca 90000 hPa und ist in 7,7 km Höhe "
     "nur noch halb so groß. "},
}};

// Numerator~denominator; all lie below 1, so the height computed from them is positive.
const std::vector<std::string> kShares = {"1~3", "3~4", "2~3", "1~10", "2~5", "1~100"};
const std::string kHeightLabel = "Höhe in km:";

}  // namespace

std::unique_ptr<TProblem> TProblem::CreatePressure(Random& random) {
  const int bodyIndex = random.below(3);
  const Body& body = kBodies[static_cast<std::size_t>(bodyIndex)];
  const TNumber p0 = TNumber::CreateValue(body.surfacePressure);
  const TNumber r = TNumber::CreateValue(body.decreasePerKm);
  // Negative for a rate between 0 and 100, as is the logarithm of a share below 1, so their
  // quotient is a positive height.
  const Real lnFactor = log((100 - r.value) / 100);
  std::string text = body.statement;
  PressureFacts facts;
  facts.body = bodyIndex;
  facts.surfacePressure = p0;
  facts.decreasePerKm = r;
  // Reads facts by reference when called, so each case must fill in its own fields first.
  auto withFacts = [&facts](std::unique_ptr<TProblem> problem, PressureQuestion question) {
    facts.question = question;
    problem->facts = {11, facts};
    return problem;
  };

  switch (random.below(3)) {
    case 0: {
      const TNumber height = TNumber::CreateSignificant(random, 2, -1, 0);
      text += "Wie groß ist der Druck in " + height.toText() + " km Höhe? ";
      facts.height = height;
      return withFacts(singleAnswerProblem(
                           text, "Druck in hPa:", p0.value * pow(1 - r.value / 100, height.value)),
                       PressureQuestion::PressureAt);
    }
    case 1: {
      const int percent = 10 + random.below(80);
      // The answer is computed from this rounded pressure, the one the text shows. For 1013 hPa
      // and 40 %, 405.2 becomes 405, and ln(405/1013) / ln(0.88) gives about 7.17 km.
      const TNumber target = TNumber::CreateValue(nearbyint(percent * p0.value / 100));
      text += "In welcher Höhe beträgt der Druck nur noch " + target.toText() + " hPa?";
      facts.percent = percent;
      facts.target = target;
      return withFacts(
          singleAnswerProblem(text, kHeightLabel, log(target.value / p0.value) / lnFactor),
          PressureQuestion::HeightForPressure);
    }
    default: {
      const TNumber share = TNumber::CreateChoice(random, kShares);
      text += "In welcher Höhe beträgt der Druck nur " + fractionText(share) +
              " des Drucks an der Oberfläche?";
      facts.share = share;
      return withFacts(singleAnswerProblem(
                           text, kHeightLabel,
                           log(static_cast<Real>(share.numerator) / share.denominator) / lnFactor),
                       PressureQuestion::HeightForShare);
    }
  }
}
