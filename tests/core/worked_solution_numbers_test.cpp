// Worked solutions say "=" only where the numbers they show give exactly the next one, and "≈"
// where they give it after rounding: every formula (inline ones too) is recomputed from its own
// text, over thousands of seeded exercises of every kind. Rounded values keep at least the four
// significant digits the rounding tip asks for, money is written to the cent, and every step
// fits its picture whole.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "exercise/kinds.h"
#include "exercise/solutions/solution_drawing.h"
#include "exercise/solutions/step_text.h"
#include "exercise/solutions/worked_solution.h"
#include "fake_host.h"
#include "numbers/real.h"

namespace {

// Reads the value of formula markup made of numbers (decimal comma), + - · :, stacked
// fractions "~", powers "^", brackets "\( \)" and "{ }", "ln" and "\sqrt"; none when it holds
// a letter (a variable) or anything else.
class MarkupValue {
 public:
  // One object reads one text once, since nothing sets pos_ or ok_ back.
  explicit MarkupValue(std::string text) : s_(std::move(text)) {}

  // The whole text must be used up, or a number followed by a letter would pass as that number. In
  // "2 · x" the x already fails in primary().
  std::optional<Real> read() {
    const auto v = sum();
    skipBlanks();
    if (!ok_ || pos_ != s_.size()) return std::nullopt;
    return v;
  }

 private:
  void skipBlanks() {
    while (pos_ < s_.size() && s_[pos_] == ' ') ++pos_;
  }
  // Blanks are skipped even when the token does not follow, which does no harm because they carry
  // no meaning here. The token is compared as a whole, so the several bytes of "·" count as one
  // sign.
  bool take(const std::string& token) {
    skipBlanks();
    if (s_.compare(pos_, token.size(), token) != 0) return false;
    pos_ += token.size();
    return true;
  }
  // The 0 only fills the return value. ok_ stays false from here on, which ends the loops in sum()
  // and product() and makes read() return none.
  Real fail() {
    ok_ = false;
    return 0;
  }
  // Works from left to right and stops at the first sign that is neither + nor -, so a closing
  // bracket is left for closedBy() to take.
  Real sum() {
    Real v = product();
    while (ok_) {
      if (take("+"))
        v += product();
      else if (take("-"))
        v -= product();
      else
        break;
    }
    return v;
  }
  // Binds tighter than sum() and also runs from left to right, so "8 : 4 · 2" is 4 and not 1.
  Real product() {
    Real v = unary();
    while (ok_) {
      if (take("·"))
        v *= unary();
      else if (take(":"))
        v /= unary();
      else
        break;
    }
    return v;
  }
  // The minus covers the whole power, so "-3^2" is -9. The base is a complete fraction, which
  // makes "1~2^2" equal to 0.25. An exponent needs braces to hold a sign or a calculation, as in
  // "2^{-3 + 5}"; without them only a primary is read.
  Real unary() {
    if (take("-")) return -unary();
    Real v = fraction();
    if (take("^")) {
      const Real e = take("{") ? closedBy("}") : primary();
      v = pow(v, e);
    }
    return v;
  }
  Real fraction() {
    Real v = primary();
    if (take("~")) v /= primary();
    return v;
  }
  // Expects the opening sign to be taken already; a missing closer makes the whole text
  // unreadable.
  Real closedBy(const std::string& closer) {
    const Real v = sum();
    if (!take(closer)) return fail();
    return v;
  }
  Real primary() {
    // After a failure nothing more is read, so the calls still open return quickly.
    if (!ok_) return 0;
    if (take("\\(")) return closedBy("\\)");
    if (take("{")) return closedBy("}");
    if (take("\\sqrt")) {
      if (!take("{")) return fail();
      return sqrt(closedBy("}"));
    }
    // The argument is one primary only, so "ln \(3\) - 2" subtracts 2 from the logarithm instead
    // of taking ln 1.
    if (take("ln")) return log(primary());
    skipBlanks();
    const std::size_t start = pos_;
    // A comma counts only after a first digit, so ",5" is not a number.
    while (pos_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[pos_])) ||
                                (s_[pos_] == ',' && pos_ > start)))
      ++pos_;
    if (pos_ == start) return fail();
    std::string digits = s_.substr(start, pos_ - start);
    // std::stold reads the decimal point of the C locale, which is "." unless a program changes
    // it, so "2,25" becomes "2.25" first.
    for (char& c : digits)
      if (c == ',') c = '.';
    return std::stold(digits);
  }

  std::string s_;
  std::size_t pos_ = 0;
  bool ok_ = true;
};

// The units a result may end in.
const char* const kUnits[] = {" Tage", " Minuten", " km",        " €",    " %",
                              " °C",   " cm",      " Millionen", " Watt", " hPa"};

// Cuts at most one unit from the end: "12,5 km" becomes "12,5". The blank in front belongs to the
// unit, so the end of a longer word is not mistaken for one, and a text that is only a unit stays
// whole.
std::string withoutUnit(std::string text) {
  for (const char* unit : kUnits) {
    const std::string u = unit;
    if (text.size() > u.size() && text.compare(text.size() - u.size(), u.size(), u) == 0)
      return text.substr(0, text.size() - u.size());
  }
  return text;
}

// The digits after the comma, and the significant digits, of a shown number.
struct Shown {
  int decimals = 0;
  int significant = 0;
};

// Counts each byte after the comma as a decimal, so the unit must be gone before the call. Leading
// zeros are not significant but later ones are: "0,0304" has 4 decimals and 3 significant digits.
Shown shownDigits(const std::string& text) {
  Shown d;
  const std::size_t comma = text.find(',');
  if (comma != std::string::npos) d.decimals = static_cast<int>(text.size() - comma - 1);
  bool started = false;
  for (char c : text) {
    if (c >= '1' && c <= '9') started = true;
    if (started && c >= '0' && c <= '9') ++d.significant;
  }
  return d;
}

// The formulas of a step: the step itself, or a sentence's inline ones.
std::vector<std::string> formulasOf(const SolutionStep& step) {
  if (step.type == SolutionStep::Type::Formula) return {step.text};
  std::vector<std::string> out;
  std::size_t from = 0;
  while (true) {
    const std::size_t open = step.text.find('$', from);
    if (open == std::string::npos) break;
    const std::size_t close = step.text.find('$', open + 1);
    // A "$" without a partner opens no formula, and the search ends there.
    if (close == std::string::npos) break;
    out.push_back(step.text.substr(open + 1, close - open - 1));
    // Going on behind the closing "$" keeps it from being taken as the next opening one.
    from = close + 1;
  }
  return out;
}

struct Link {
  std::string left;
  std::string relation;  // "=" or "≈"
  std::string right;
};

// "a = b ≈ c" as (a = b), (b ≈ c); only at the top level, outside brackets and groups.
std::vector<Link> linksOf(const std::string& formula) {
  std::vector<std::string> parts;
  std::vector<std::string> relations;
  int depth = 0;
  std::size_t start = 0;
  for (std::size_t i = 0; i < formula.size(); ++i) {
    if (formula.compare(i, 2, "\\(") == 0 || formula[i] == '{') ++depth;
    if (formula.compare(i, 2, "\\)") == 0 || formula[i] == '}') --depth;
    // An equals sign inside a bracket or group does not split the formula, because the pieces
    // would then hold unmatched brackets.
    if (depth != 0) continue;
    for (const std::string rel : {" = ", " ≈ "}) {
      if (formula.compare(i, rel.size(), rel) == 0) {
        parts.push_back(formula.substr(start, i - start));
        // Drops the blank at each end. The sizes are bytes: " ≈ " has 5 in UTF-8, of which the
        // sign keeps 3.
        relations.push_back(rel.substr(1, rel.size() - 2));
        start = i + rel.size();
      }
    }
  }
  // The text behind the last relation is a part too, so there is one more part than there are
  // relations; a formula without any gives no link.
  parts.push_back(formula.substr(start));
  std::vector<Link> links;
  for (std::size_t i = 0; i + 1 < parts.size(); ++i)
    links.push_back({parts[i], relations[i], withoutUnit(parts[i + 1])});
  return links;
}

class WorkedSolutionNumbers : public testing::TestWithParam<int> {};

TEST_P(WorkedSolutionNumbers, EqualsIsExactAndApproximatelyRoundsCorrectly) {
  const int kind = GetParam();
  SeededRandom random(9100 + static_cast<std::uint64_t>(kind));
  int links = 0;
  for (int i = 0; i < 3000; ++i) {
    const auto problem = createProblem(kind, random);
    const WorkedSolution solution = workedSolution(*problem);
    for (const SolutionStep& step : solution.steps) {
      for (const std::string& formula : formulasOf(step)) {
        for (const Link& link : linksOf(formula)) {
          const auto left = MarkupValue(link.left).read();
          const auto right = MarkupValue(link.right).read();
          const std::string where =
              "kind " + std::to_string(kind) + ", exercise " + std::to_string(i) + ": " + formula;
          // A rounded result must be readable even when its left side holds a variable, whereas an
          // unreadable side of "=" only skips the link.
          if (link.relation == "≈") {
            // What a pupil copies must be as precise as the rounding tip asks.
            ASSERT_TRUE(right) << where;
            EXPECT_GE(shownDigits(link.right).significant, 4) << where;
          }
          // A link such as "x = 5" has no number on its left, so there is nothing to recompute.
          if (!left || !right) continue;
          ++links;
          // The tolerance grows with values above 1 and stays at 1e-9 below, so a left side of 0
          // still has some room for calculation error.
          const Real scale = std::max(Real(1.0L), fabs(*left));
          if (link.relation == "=") {
            EXPECT_LE(fabs(*left - *right), 1e-9L * scale) << where;
          } else {
            // Half a unit of the last shown decimal is allowed. For 2 : 3 ≈ 0,6667 the unit is
            // 0.0001 and the difference about 0.00003, within 0.00005; 0,6666 would be about
            // 0.00007 off and fail. A whole number may differ by 0.5.
            const Real unit = pow(Real(10.0L), -shownDigits(link.right).decimals);
            EXPECT_LE(fabs(*left - *right), unit / 2 + 1e-9L * scale) << where;
          }
        }
      }
    }
  }
  // Without a lower bound the test would pass even if each link were skipped as unreadable.
  EXPECT_GE(links, 3000) << "kind " << kind << ": the test must recompute real steps";
}

// The end of testing::Range is excluded, hence the + 1 to reach the last kind.
INSTANTIATE_TEST_SUITE_P(EveryKind, WorkedSolutionNumbers, testing::Range(1, kKindCount + 1));

// Tests the reader itself, since a wrong order of operations would falsify the checks above. In "-
// 1~16 · 2^{-3 + 5}" the fraction comes first, then 2^2 = 4, giving -0.25; letters must give none.
TEST(WorkedSolutionNumbers, ReadsTheMarkupItChecks) {
  struct Case {
    const char* markup;
    std::optional<Real> value;
  };
  const Case cases[] = {
      {"3 : \\(-1,5\\)", -2},          {"\\(1~2\\)^{3 : 3}", 0.5L},
      {"- 1~16 · 2^{-3 + 5}", -0.25L}, {"100 · \\(1 - 0,9^{2}\\)", 19},
      {"\\sqrt{2,25}", 1.5L},          {"ln \\(1\\) : ln \\(3\\) - 2", -2},
      {"a · b", std::nullopt},         {"2 · x", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto v = MarkupValue(c.markup).read();
    // Both must have a value or neither, so the comparison below does not read an empty optional.
    ASSERT_EQ(v.has_value(), c.value.has_value()) << c.markup;
    if (v) {
      EXPECT_NEAR(static_cast<double>(*v), static_cast<double>(*c.value), 1e-12) << c.markup;
    }
  }
}

TEST(WorkedSolutionNumbers, MoneyToTheCent) {
  SeededRandom random(55);
  int amounts = 0;
  for (int i = 0; i < 2000; ++i) {
    const auto problem = createProblem(10, random);
    // std::get throws if the facts are of another type, so this relies on kind 10 carrying
    // InterestFacts.
    const auto& f = std::get<InterestFacts>(problem->facts.numbers);
    if (f.question != InterestQuestion::FinalAmount && f.question != InterestQuestion::StartAmount)
      continue;
    const std::string last = workedSolution(*problem).steps.back().text;
    // " €" takes 4 bytes in UTF-8, a blank and three for the sign.
    ASSERT_GE(last.size(), 4u);
    ASSERT_EQ(last.substr(last.size() - 4), " €") << last;
    // The search for a blank starts at the last byte before " €", so it finds the one in front of
    // the number: "= 250,50 €" leaves "250,50 €". With no such blank, npos + 1 is 0 and the whole
    // text is kept.
    const std::string number = last.substr(last.rfind(' ', last.size() - 5) + 1);
    const Shown d = shownDigits(withoutUnit(number));
    // Whole amounts may stand without a comma; any others need exactly two decimals.
    EXPECT_TRUE(d.decimals == 2 || number.find(',') == std::string::npos) << last;
    ++amounts;
  }
  // Makes sure that enough exercises asked for an amount, as the others are skipped.
  EXPECT_GT(amounts, 500);
}

TEST(WorkedSolutionNumbers, ResultsCarryTheirUnit) {
  // The label tells which quantity an exercise asks for. It must match exactly, including the
  // blank at the end of "Betrag in € ", or the exercise is passed over.
  const struct {
    int kind;
    const char* label;
    const char* unit;
  } cases[] = {{4, "Zeit in Tagen:", " Tage"},
               {13, "Temperatur in °C:", " °C"},
               {11, "Höhe in km:", " km"},
               {10, "Betrag in € ", " €"},
               {9, "Auslenkung in cm:", " cm"}};
  for (const auto& c : cases) {
    SeededRandom random(7);
    for (int i = 0; i < 400; ++i) {
      const auto problem = createProblem(c.kind, random);
      if (problem->answerLabels.front() != c.label) continue;
      const std::string last = workedSolution(*problem).steps.back().text;
      const std::string unit = c.unit;
      EXPECT_EQ(last.substr(last.size() - unit.size()), unit) << last;
    }
  }
}

// A graph exercise draws its steps below the boxes or into a panel on the graph; the others
// fill the graph image. Every step is drawn whole inside its picture in every exercise.
class WorkedSolutionFit : public testing::TestWithParam<int> {};

TEST_P(WorkedSolutionFit, EveryStepIsDrawnInsideItsPicture) {
  constexpr int kWidth = 313;
  constexpr int kHeight = 369;
  constexpr int kGraphWidth = 449;
  constexpr int kMargin = 20;
  const int kind = GetParam();
  SeededRandom random(700 + static_cast<std::uint64_t>(kind));
  for (int i = 0; i < 2000; ++i) {
    FakeCanvas image1;
    FakeHost host;
    auto problem = createProblem(kind, random);
    problem->display(image1, host, kMargin, kMargin, kWidth - kMargin);
    // Counted after display(), so that only what the solution adds is measured, not the exercise
    // itself.
    const std::size_t before1 = image1.records.size();
    const std::size_t before2 = host.graph.records.size();
    const auto steps = workedSolution(*problem).steps;
    const int drawn = showWorkedSolution(*problem, image1, kWidth, kHeight, host.graph, kGraphWidth,
                                         kHeight, kMargin);
    const std::string where = "kind " + std::to_string(kind) + ", exercise " + std::to_string(i);
    ASSERT_EQ(drawn, static_cast<int>(steps.size())) << where;
    auto inside = [&](FakeCanvas& canvas, std::size_t from, int width) {
      for (std::size_t r = from; r < canvas.records.size(); ++r) {
        const auto& rec = canvas.records[r];
        if (rec.op != FakeCanvas::Op::Text) continue;
        // Widths and heights depend on the font set at the moment, so the height recorded with the
        // text is set again before measuring.
        canvas.setFontHeight(rec.fontHeight);
        EXPECT_GE(rec.args[0], 0) << rec.text << " " << where;
        EXPECT_GE(rec.args[1], 0) << rec.text << " " << where;
        EXPECT_LE(rec.args[0] + canvas.textWidth(rec.text), width) << rec.text << " " << where;
        EXPECT_LE(rec.args[1] + canvas.textHeight(rec.text), kHeight) << rec.text << " " << where;
      }
    };
    inside(image1, before1, kWidth);
    inside(host.graph, before2, kGraphWidth);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryKind, WorkedSolutionFit, testing::Range(1, kKindCount + 1));

// The spoken line must be free of markup: the "$" signs go, "\(" and "\)" become plain brackets
// and the stacked fraction 1~2 is written 1/2.
TEST(WorkedSolutionText, ScreenReadersGetEveryStepWithFormulasOnOneLine) {
  SeededRandom random(3);
  for (int kind = 1; kind <= kKindCount; ++kind) {
    const auto problem = createProblem(kind, random);
    for (const SolutionStep& step : workedSolution(*problem).steps) {
      const std::string line = stepLinearText(step);
      EXPECT_EQ(line.find('$'), std::string::npos) << line;
      EXPECT_EQ(line.find('\\'), std::string::npos) << line;
      EXPECT_FALSE(line.empty());
    }
  }
  SolutionStep step{SolutionStep::Type::Sentence, "Bei $x = 0$ ist $y = \\(1~2\\)^x$.", -1, 0};
  EXPECT_EQ(stepLinearText(step), "Bei x = 0 ist y = (1/2)^x.");
}

}  // namespace
