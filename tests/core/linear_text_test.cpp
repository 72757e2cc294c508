// Formula lines as linear text, written from the tree: the tables go from markup to text.
#include <gtest/gtest.h>

#include <string>

#include "exercise/exercise_text.h"
#include "exercise/kinds.h"
#include "formula/linear_text.h"
#include "numbers/random.h"

namespace {

// One table row: a line of markup and the exact text expected for it. Both are bare pointers, so
// rows have to be built from string literals or other text that outlives the test run.
struct LinearCase {
  const char* markup;
  const char* linear;
  // GoogleTest finds this friend by argument-dependent lookup and uses it to show the parameter.
  // Without it a row would be printed as raw bytes, which says nothing about the markup that
  // failed.
  friend void PrintTo(const LinearCase& c, std::ostream* os) { *os << '"' << c.markup << '"'; }
};

// Needs no state of its own; the suites below feed it their rows.
class LinearTextTest : public testing::TestWithParam<LinearCase> {};

// Brackets are expected only where a part has several elements and the flat text would otherwise
// read differently: 2^{x/d} becomes 2^(x/d), while b^x stays as it is. A fraction takes its whole
// left side, so 2^x~3 becomes (2^x)/3.
TEST_P(LinearTextTest, ReadsAsTyped) {
  EXPECT_EQ(formulaLinearText(GetParam().markup), GetParam().linear);
}

// Lines as the exercise generators write them.
INSTANTIATE_TEST_SUITE_P(
    GeneratorLines, LinearTextTest,
    testing::Values(LinearCase{"y = a·b^x", "y = a·b^x"},
                    LinearCase{"x = log_{2}\\(1~32\\)", "x = log_2(1/32)"},
                    LinearCase{"1~16 = \\(1~4\\)^x", "1/16 = (1/4)^x"},
                    LinearCase{"y = - b^x + c", "y = - b^x + c"},
                    LinearCase{"y = a·\\(1~2\\)^{x/d}", "y = a·(1/2)^(x/d)"},
                    LinearCase{"y = a·2^{x/d}", "y = a·2^(x/d)"},
                    LinearCase{"100~9 = 0,3^x", "100/9 = 0,3^x"},
                    LinearCase{"x = log_{1/2}\\(1~8\\)", "x = log_(1/2)(1/8)"},
                    LinearCase{"x = log_{3}(9)", "x = log_3(9)"},
                    LinearCase{"12 = 2,5 · 1,3^x + 4", "12 = 2,5 · 1,3^x + 4"},
                    LinearCase{"- 8,1 = - 4,7 · \\(3~4\\)^x", "- 8,1 = - 4,7 · (3/4)^x"},
                    LinearCase{"y = 2 · 3^{x + 1} - 2", "y = 2 · 3^(x + 1) - 2"},
                    LinearCase{"y = - \\(1~2\\)^{x - 2}", "y = - (1/2)^(x - 2)"},
                    LinearCase{"y = 3 · 2^{x - 1~2}", "y = 3 · 2^(x - 1/2)"},
                    LinearCase{"8E-6 = 50^x", "8E-6 = 50^x"}, LinearCase{"- 1~2", "- 1/2"}));

// Every construct of the markup, nested ones included.
INSTANTIATE_TEST_SUITE_P(
    Constructs, LinearTextTest,
    testing::Values(LinearCase{"2^x~3", "(2^x)/3"}, LinearCase{"1~2~3", "(1/2)/3"},
                    LinearCase{"1~{x+1}", "1/(x+1)"}, LinearCase{"{1~2}^x", "(1/2)^x"},
                    LinearCase{"a \\over b", "a/b"}, LinearCase{"{a + b \\over 2}c", "(a + b)/2c"},
                    LinearCase{"x^{-1}", "x^(-1)"}, LinearCase{"x^a^b", "x^ab"},
                    LinearCase{"x_a^2", "x_a^2"}, LinearCase{"x_{n+1}", "x_(n+1)"},
                    LinearCase{"{a b}^2", "(a b)^2"}, LinearCase{"e^{x^2}", "e^(x^2)"},
                    LinearCase{"\\sqrt2", "\u221A2"}, LinearCase{"\\sqrt{x+1}", "\u221A(x+1)"},
                    LinearCase{"\\sqrt x", "\u221Ax"},
                    LinearCase{"\\sqrt{\\sqrt{16}}", "\u221A(\u221A16)"},
                    LinearCase{"\\greek p", "\u03C0"}, LinearCase{"2\\greek pr^2", "2\u03C0^2"},
                    LinearCase{"\\greek a + \\greek W", "\u03B1 + \u03A9"},
                    LinearCase{"\\greek ä", "ä"}, LinearCase{"\\overline{ab}", "ab quer"},
                    LinearCase{"\\overarrow{v}", "Vektor v"},
                    LinearCase{"\\overarrow{AB}", "Vektor AB"},
                    LinearCase{"\\underline{a + b}", "(a + b) unterstrichen"},
                    LinearCase{"\\vec{1 \\\\ 2,5 \\\\ -3}", "(1; 2,5; -3)"},
                    LinearCase{"\\vec{a}x", "(a)x"}, LinearCase{"\\int{f}", "\u222B f"},
                    LinearCase{"\\int{x^2 dx \\\\ 0 \\\\ 1}", "\u222B_0^1 x^2 dx"},
                    LinearCase{"\\int{f \\\\ -1}", "\u222B_(-1) f"},
                    LinearCase{"\\(a + \\(b\\)\\)", "(a + (b))"},
                    LinearCase{"Höhe = 8·0,88^h", "Höhe = 8·0,88^h"}));

// Malformed markup reads as what is drawn, without the markup's own signs.
INSTANTIATE_TEST_SUITE_P(Recovery, LinearTextTest,
                         testing::Values(LinearCase{"", ""}, LinearCase{"x^", "x^"},
                                         LinearCase{"a~", "a/"}, LinearCase{"\\greek", ""},
                                         LinearCase{"\\alpha", "alpha"}, LinearCase{"\\%", "%"},
                                         LinearCase{"{}", ""}, LinearCase{"\\(\\)", "()"},
                                         LinearCase{"a}b", "a"}, LinearCase{"\\(a", "(a)"},
                                         LinearCase{"  a   =  b  ", "a = b"}));

TEST(LinearText, DeepNestingStaysOnTheStack) {
  // Chains are walked in loops: a long line of many elements is no deeper than a short one.
  std::string longLine;
  // Makes 400000 characters in one flat chain. A walk that called itself once for each element
  // would need a stack frame for each of them.
  for (int i = 0; i < 200000; ++i) longLine += "a+";
  // Letters and plus signs pass through unchanged, so equal length shows that nothing was dropped
  // or added along the chain.
  EXPECT_EQ(formulaLinearText(longLine).size(), longLine.size());
  std::string nested;
  // The 150 roots are really nested, unlike the chain above, and their braces are never closed, so
  // this also runs the recovery at the end of the line.
  for (int i = 0; i < 150; ++i) nested += "\\sqrt{";
  // Only some output is demanded here; the exact text for such depth is left open.
  EXPECT_FALSE(formulaLinearText(nested + "x").empty());
}

bool hasMarkupSigns(const std::string& text) {
  // Looks for a backslash, either brace or a tilde. The signs ^ and _ are not in the set because
  // they belong to the linear text too, as in log_2(1/32).
  return text.find_first_of("\\{}~") != std::string::npos;
}

// Every kind, many seeds: each formula line and the whole exercise read without the markup.
TEST(LinearText, EveryGeneratedExerciseReadsWithoutMarkup) {
  // One source with a fixed seed runs through all kinds and rounds, so each run repeats the same
  // exercises. A given round depends on the draws before it, and therefore can't be reproduced by
  // starting at that round.
  SeededRandom random(1729);
  for (const auto& info : kindTable()) {
    for (int round = 0; round < 300; ++round) {
      const auto problem = info.create(random);
      // Names the kind and round in a failure message, as the assertions below end the test at the
      // first failure.
      SCOPED_TRACE(std::string(info.generatorName) + " round " + std::to_string(round));
      for (const std::string* line : {&problem->formula1, &problem->formula2}) {
        // An exercise may leave a formula line empty. Empty markup gives empty text, which the
        // next assertion would reject.
        if (line->empty()) continue;
        const std::string linear = formulaLinearText(*line);
        ASSERT_FALSE(linear.empty()) << *line;
        ASSERT_FALSE(hasMarkupSigns(linear)) << *line << " -> " << linear;
      }
      // The whole text is checked as well as its formula lines, so markup that gets in while it is
      // put together is also caught.
      const std::string text = exerciseText(*problem);
      ASSERT_FALSE(text.empty());
      ASSERT_FALSE(hasMarkupSigns(text)) << text;
    }
  }
}

}  // namespace
