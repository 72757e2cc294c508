/*
 * Checks which tree the formula parser builds from markup, by comparing a text form of the tree
 * with the expected text. The cases run from lines the exercise generators write, through the
 * binding of scripts, fractions and commands, to odd characters and malformed markup. Malformed
 * markup still yields a tree, made of what could be read up to the point where the parser gave up.
 * The second fixture checks parsesCleanly(), which tells for the same kind of markup whether such
 * a recovery was needed.
 */
#include <gtest/gtest.h>

#include <string>

#include "formula/formula_tree_text.h"
#include "formula/parse_formula.h"

namespace {

// In the tree text each atom stands in quotes and neighbours in a chain are separated by a blank,
// so a blank in the markup shows as ' '. A power is pow(base ^ upper _ lower), with an absent
// script left out, and the two parts of a fraction are separated by a semicolon. The end of the
// markup shows as an atom of two backslashes where an operand was expected, as in the tree for
// "x^".
struct TreeCase {
  const char* markup;
  const char* tree;
  friend void PrintTo(const TreeCase& c, std::ostream* os) { *os << '"' << c.markup << '"'; }
};

// One test body serves all the groups of cases below; the name of the group in a failed test tells
// which part of the grammar broke.
class FormulaTreeTest : public testing::TestWithParam<TreeCase> {};

// A letter run or a digit run is one atom, but a decimal number is not: 0,3^x becomes '0' ','
// pow('3' ^ 'x'), with only the 3 as the base. A script without braces takes a single token, so
// x^-1 raises x to '-' and leaves the 1 behind. A second script of the same kind is appended to
// the first: x^a_b^c has the upper script 'a' 'c'.
TEST_P(FormulaTreeTest, ParsesToTree) {
  const auto& c = GetParam();
  // The fraction sign ~ takes only its direct neighbours and groups from the left, so 1~2~3 is
  // (1~2)~3 and 1~2x leaves the x outside. The command \over instead takes everything on both
  // sides within its group, blanks included.
  const auto tree = parseFormula(c.markup);
  // Even empty markup must give a tree, so null is a failure for every case and ends the test
  // before the tree is turned into text.
  ASSERT_NE(tree, nullptr);
  // Where a closing sign decides the tree depends on its place. After an operand a stray "}" ends
  // the formula, so a}b keeps only 'a'. Where an operand is expected it is taken as an atom
  // itself, so {}x}y gives '}' 'x' 'y': the first brace is read as content and the second one
  // closes the group.
  EXPECT_EQ(formulaTreeText(tree.get()), c.tree);
}

// Lines as the exercise generators write them.
INSTANTIATE_TEST_SUITE_P(
    GeneratorLines, FormulaTreeTest,
    testing::Values(
        TreeCase{"y = a·b^x", "'y' ' ' '=' ' ' 'a' '·' pow('b' ^ 'x')"},
        TreeCase{"y = b^x + c", "'y' ' ' '=' ' ' pow('b' ^ 'x') ' ' '+' ' ' 'c'"},
        TreeCase{"y = - b^x + c", "'y' ' ' '=' ' ' '-' ' ' pow('b' ^ 'x') ' ' '+' ' ' 'c'"},
        TreeCase{"y = a·\\(1~2\\)^{x/d}",
                 "'y' ' ' '=' ' ' 'a' '·' pow(paren(frac('1' ; '2')) ^ 'x' '/' 'd')"},
        TreeCase{"y = a·2^{x/d}", "'y' ' ' '=' ' ' 'a' '·' pow('2' ^ 'x' '/' 'd')"},
        TreeCase{"100~9 = 0,3^x", "frac('100' ; '9') ' ' '=' ' ' '0' ',' pow('3' ^ 'x')"},
        TreeCase{"9~4 = \\(2~3\\)^x",
                 "frac('9' ; '4') ' ' '=' ' ' pow(paren(frac('2' ; '3')) ^ 'x')"},
        TreeCase{"x = log_{1/2}\\(1~8\\)",
                 "'x' ' ' '=' ' ' pow('log' _ '1' '/' '2') paren(frac('1' ; '8'))"},
        TreeCase{"x = log_{3}(9)", "'x' ' ' '=' ' ' pow('log' _ '3') '(' '9' ')'"},
        TreeCase{"12 = 2,5 · 1,3^x + 4",
                 "'12' ' ' '=' ' ' '2' ',' '5' ' ' '·' ' ' '1' ',' pow('3' ^ 'x') ' ' '+' ' ' "
                 "'4'"},
        TreeCase{"- 8,1 = - 4,7 · \\(3~4\\)^x",
                 "'-' ' ' '8' ',' '1' ' ' '=' ' ' '-' ' ' '4' ',' '7' ' ' '·' ' ' "
                 "pow(paren(frac('3' ; '4')) ^ 'x')"},
        TreeCase{"y = 2 · 3^{x + 1} - 2",
                 "'y' ' ' '=' ' ' '2' ' ' '·' ' ' pow('3' ^ 'x' ' ' '+' ' ' '1') ' ' '-' ' ' "
                 "'2'"},
        TreeCase{"y = - \\(1~2\\)^{x - 2}",
                 "'y' ' ' '=' ' ' '-' ' ' pow(paren(frac('1' ; '2')) ^ 'x' ' ' '-' ' ' '2')"},
        TreeCase{"8E-6 = 50^x", "'8' 'E' '-' '6' ' ' '=' ' ' pow('50' ^ 'x')"},
        TreeCase{"- 1~2", "'-' ' ' frac('1' ; '2')"}, TreeCase{"1~10", "frac('1' ; '10')"},
        TreeCase{"0,5", "'0' ',' '5'"}));

// How tokens, scripts, fractions and commands bind.
INSTANTIATE_TEST_SUITE_P(
    Grammar, FormulaTreeTest,
    testing::Values(
        TreeCase{"2^x~3", "frac(pow('2' ^ 'x') ; '3')"},
        TreeCase{"1~2~3", "frac(frac('1' ; '2') ; '3')"},
        TreeCase{"y = 1~2x", "'y' ' ' '=' ' ' frac('1' ; '2') 'x'"},
        TreeCase{"x^2y", "pow('x' ^ '2') 'y'"}, TreeCase{"x^ab", "pow('x' ^ 'ab')"},
        TreeCase{"x^-1", "pow('x' ^ '-') '1'"}, TreeCase{"x^a^b", "pow('x' ^ 'a' 'b')"},
        TreeCase{"x_a_b", "pow('x' _ 'a' 'b')"}, TreeCase{"x^a_b^c", "pow('x' ^ 'a' 'c' _ 'b')"},
        TreeCase{"x^{a+b}^c", "pow('x' ^ 'a' '+' 'b' 'c')"}, TreeCase{"{a}", "'a'"},
        TreeCase{"{x + 1}y", "'x' ' ' '+' ' ' '1' 'y'"}, TreeCase{"{ab}^2", "pow('ab' ^ '2')"},
        TreeCase{"{a b}^2", "pow('a' ' ' 'b' ^ '2')"}, TreeCase{"\\sqrt x", "sqrt(' ') 'x'"},
        TreeCase{"\\sqrt2", "sqrt('2')"}, TreeCase{"\\sqrt{x+1}", "sqrt('x' '+' '1')"},
        TreeCase{"\\sqrtx", "'\\sqrtx'"}, TreeCase{"\\sqrt\\sqrt2", "sqrt(sqrt('2'))"},
        TreeCase{"\\greek p", "greek('p')"}, TreeCase{"\\greek alpha", "greek('a')"},
        TreeCase{"\\greek  x", "greek(' ') 'x'"}, TreeCase{"\\greek pr^2", "pow(greek('p') ^ '2')"},
        TreeCase{"\\overline{ab}", "overline('ab')"},
        TreeCase{"\\underline x", "underline(' ') 'x'"},
        TreeCase{"\\overarrow{v}", "overarrow('v')"},
        TreeCase{"a \\over b", "frac('a' ' ' ; ' ' 'b')"},
        TreeCase{"a \\over b \\over c", "frac(frac('a' ' ' ; ' ' 'b' ' ') ; ' ' 'c')"},
        TreeCase{"{a \\over b}c", "frac('a' ' ' ; ' ' 'b') 'c'"},
        TreeCase{"\\vec{a \\\\ b}", "paren(column('a' ' ' ; ' ' 'b'))"},
        TreeCase{"\\vec{a\\\\}", "paren(column('a'))"},
        TreeCase{"\\vec{a}x", "paren(column('a')) 'x'"},
        TreeCase{"\\int{f \\\\ a \\\\ b}", "int('f' ' ' ; ' ' 'a' ' ' ; ' ' 'b')"},
        TreeCase{"\\int{f}", "int('f')"}, TreeCase{"\\int{f\\\\a}", "int('f' ; 'a')"},
        TreeCase{"\\int{f\\\\a\\\\b\\\\c}", "int('f' ; 'a' ; 'b' ; 'c')"}));

// Letters are code points: the German letters join letter runs, other characters do not.
INSTANTIATE_TEST_SUITE_P(
    Characters, FormulaTreeTest,
    testing::Values(TreeCase{"Höhe", "'Höhe'"}, TreeCase{"ß", "'ß'"},
                    TreeCase{"ÄÖÜäöüß", "'ÄÖÜäöüß'"}, TreeCase{"2,5", "'2' ',' '5'"},
                    TreeCase{"·", "'·'"}, TreeCase{"a·b", "'a' '·' 'b'"},
                    TreeCase{"Maß2", "'Maß' '2'"}, TreeCase{"aéb", "'a' 'é' 'b'"},
                    TreeCase{"\\größe", "'\\größe'"}, TreeCase{"\\·", "'\\·'"},
                    TreeCase{"\\greek ä", "greek('ä')"}, TreeCase{"\\greek ·x", "greek('·') 'x'"},
                    TreeCase{"a\tb", "'a' '\t' 'b'"},
                    // A byte that is not UTF-8 is one character of its own and no letter.
                    TreeCase{"ab\x80"
                             "cd",
                             "'ab' '\x80' 'cd'"},
                    TreeCase{"a\xC3", "'a' '\xC3'"}, TreeCase{"\xC0\xAF", "'\xC0' '\xAF'"},
                    TreeCase{"\xC3\x28", "'\xC3' '('"},
                    TreeCase{"\xED\xA0\x80", "'\xED' '\xA0' '\x80'"},  // a surrogate
                    TreeCase{"\\\xFF"
                             "a",
                             "'\\\xFF' 'a'"},
                    TreeCase{"\\greek\xFE", "greek('\xFE')"},
                    TreeCase{"x\xF0\x9F\x98\x80", "'x' '\xF0\x9F\x98\x80'"}));

// Malformed markup: what is kept and what is dropped.
INSTANTIATE_TEST_SUITE_P(
    Recovery, FormulaTreeTest,
    testing::Values(
        TreeCase{"", "'\\\\'"}, TreeCase{"x^", "pow('x' ^ '\\\\')"},
        TreeCase{"x_", "pow('x' _ '\\\\')"}, TreeCase{"a~", "frac('a' ; '\\\\')"},
        TreeCase{"a\\over", "frac('a' ; '\\\\')"}, TreeCase{"\\sqrt", "sqrt('\\\\')"},
        TreeCase{"\\overline", "overline('\\\\')"}, TreeCase{"\\greek", "greek('\\')"},
        TreeCase{"\\greek ", "greek('\\')"}, TreeCase{"\\", "'\\\\'"},
        TreeCase{"a\\", "'a'"},  // "\" and the end make the end token
        TreeCase{"\\alpha", "'\\alpha'"}, TreeCase{"\\%", "'\\%'"}, TreeCase{"a}b", "'a'"},
        TreeCase{"a\\)b", "'a'"}, TreeCase{"ab\\\\cd", "'ab'"}, TreeCase{"}", "'}'"},
        TreeCase{"\\)x", "'\\)' 'x'"}, TreeCase{"\\(a", "paren('a')"}, TreeCase{"{a", "'a'"},
        TreeCase{"\\(a} b\\)c", "paren('a')"}, TreeCase{"{a \\) b}c", "'a' ' '"},
        TreeCase{"{}", "'}'"}, TreeCase{"{} ab", "'}' ' ' 'ab'"}, TreeCase{"{}x}y", "'}' 'x' 'y'"},
        TreeCase{"\\(\\)", "paren('\\)')"}, TreeCase{"\\(\\)x", "paren('\\)' 'x')"},
        // A stray "\)" in a row starts the row again from there.
        TreeCase{"\\vec{a\\)b}", "paren(column('\\)' 'b'))"},
        TreeCase{"\\int{f\\\\a+1\\)2}", "int('f' ; '\\)' '2')"},
        // Row lists that run into the end of the markup end there.
        TreeCase{"\\vec{a\\\\b", "paren(column('a' ; 'b'))"},
        TreeCase{"\\vec{a\\\\", "paren(column('a'))"}, TreeCase{"\\vec{a", "paren(column('a'))"},
        TreeCase{"\\vec{", "paren(column('\\\\'))"}, TreeCase{"\\vec", "paren(column('\\\\'))"},
        TreeCase{"\\int", "int('\\\\')"}, TreeCase{"\\int{f\\\\a\\", "int('f' ; 'a')"},
        // Without "{" the rest is dropped after the one character already read.
        TreeCase{"\\vec x y", "paren(column(' ' 'x'))"}, TreeCase{"\\int ab", "int(' ' 'a')"}));

}  // namespace

namespace {

// The flag is true when the markup is read without any recovery rule; it says nothing about which
// tree comes out.
struct CleanCase {
  const char* markup;
  bool clean;
  friend void PrintTo(const CleanCase& c, std::ostream* os) { *os << '"' << c.markup << '"'; }
};

class FormulaCleanTest : public testing::TestWithParam<CleanCase> {};

// The tree alone cannot show that something was dropped: "ab" and a formula cut off after "ab"
// both give 'ab'. This check tells them apart, so a slip in a generated formula can be noticed
// although it still draws.
TEST_P(FormulaCleanTest, TellsWhetherARecoveryRuleWasUsed) {
  EXPECT_EQ(parsesCleanly(GetParam().markup), GetParam().clean);
}

// The clean cases show that a function name must be written as plain letters: ln followed by
// brackets is fine, while \ln is an unknown command and counts as a recovery, although it is kept
// as an atom. The other unclean cases are groups left open, closing signs without an opening one,
// operands missing at the end, an empty group, and a row separator outside a list of rows.
INSTANTIATE_TEST_SUITE_P(Cases, FormulaCleanTest,
                         testing::Values(CleanCase{"y = a·b^x", true},
                                         CleanCase{"x = {ln\\(1~3\\)}~{ln\\(1~2\\)}", true},
                                         CleanCase{"b = \\sqrt{4} = 2", true},
                                         CleanCase{"a \\over b", true},
                                         CleanCase{"x = log_{1/2}\\(1~8\\)", true},
                                         CleanCase{"\\ln(2)", false}, CleanCase{"\\(a", false},
                                         CleanCase{"{a", false}, CleanCase{"a}b", false},
                                         CleanCase{"a\\)b", false}, CleanCase{"x^", false},
                                         CleanCase{"1~", false}, CleanCase{"{}", false},
                                         CleanCase{"ab\\\\cd", false}, CleanCase{"\\sqrt", false}));

}  // namespace
