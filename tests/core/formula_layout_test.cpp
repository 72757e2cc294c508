/*
 * Checks the pixel geometry of formula elements on a fake canvas whose characters have fixed
 * widths, so that the expected numbers can be worked out by hand. Markup is parsed into a tree,
 * measure() works out how far the chain reaches above, below and to the right of its reference
 * point and stores the offsets of the parts, and draw() places the parts from there. Each test
 * that draws therefore measures first, with the same font set. The tests also watch the font and
 * the pen, because elements change them on the canvas they share with their neighbours.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_canvas.h"
#include "formula/formula_elements.h"
#include "formula/parse_formula.h"
#include "formula_test_records.h"

namespace {

// FakeCanvas at -16: characters 8 wide, text cells 20 high (an atom reaches 10 up and down);
// at script size -11: 5 wide, 7 up and down; at -7: 3 wide, 5 up and down.
class FormulaLayout : public testing::Test {
 protected:
  // The negative font height matters to the pen as well: root and fraction lines keep the width
  // set here, whereas a positive height would set its own.
  void SetUp() override {
    canvas.setFontName("Arial");
    canvas.setFontHeight(-16);
    canvas.setPenWidth(2);
  }

  // Starts from -1 in all three fields, so a value that measure() fails to write cannot pass for a
  // real extent.
  TExtent measure(TFormelelement& chain) {
    TExtent extent{-1, -1, -1};
    chain.measure(canvas, extent);
    return extent;
  }

  FakeCanvas canvas;
};

struct ExtentCase {
  const char* markup;
  int fontHeight;
  TExtent extent;
  // GoogleTest uses this to name the case in its messages; without it the struct would be shown as
  // raw bytes.
  friend void PrintTo(const ExtentCase& c, std::ostream* os) { *os << '"' << c.markup << '"'; }
};

class FormulaExtents : public FormulaLayout, public testing::WithParamInterface<ExtentCase> {};

// Scripts are measured at a smaller size and Greek letters in another font, so the font must be
// put back afterwards or the next element would be measured wrongly. Measuring must also leave no
// drawing on the canvas.
TEST_P(FormulaExtents, MeasuresChainAndKeepsFont) {
  const auto& c = GetParam();
  canvas.setFontHeight(c.fontHeight);
  auto tree = parseFormula(c.markup);
  const TExtent extent = measure(*tree);
  EXPECT_EQ(extent.above, c.extent.above);
  EXPECT_EQ(extent.below, c.extent.below);
  EXPECT_EQ(extent.width, c.extent.width);
  EXPECT_EQ(canvas.fontName(), "Arial");
  EXPECT_EQ(canvas.fontHeight(), c.fontHeight);
  EXPECT_TRUE(canvas.records.empty());
}

// For b^x the script's reference point lies 10 above that of the base, the base's own reach, so
// the chain reaches 10 + 7 = 17 up. Its width is 9 + 6 and two spare pixels, 17. A fraction is two
// pixels wider than its wider part, 17 + 2 = 19 for 1~10, and reaches a whole part and one pixel
// each way, 20 + 1 = 21.
INSTANTIATE_TEST_SUITE_P(
    Elements, FormulaExtents,
    testing::Values(
        // Atoms: text width plus one pixel each, half a cell up and down.
        ExtentCase{"ab", -16, {10, 10, 17}}, ExtentCase{"a·b", -16, {10, 10, 27}},
        ExtentCase{"ab", -15, {9, 9, 15}},          // odd cell of 19: 9 up, 9 down
        ExtentCase{"\\greek p", -16, {10, 10, 8}},  // no extra pixel
        ExtentCase{"1~10", -16, {21, 21, 19}}, ExtentCase{"\\greek p~a", -16, {21, 21, 11}},
        // Scripts at 70 %: base b (10,10,9), script x at -11 (7,7,6).
        ExtentCase{"b^x", -16, {17, 10, 17}}, ExtentCase{"x_a", -16, {10, 17, 17}},
        ExtentCase{"x^a_bc", -16, {17, 17, 22}},
        ExtentCase{"b^{x^y}", -16, {22, 10, 23}},  // y at -7: (5,5,4)
        ExtentCase{"\\sqrt{x}", -16, {13, 11, 29}}, ExtentCase{"\\(x\\)", -16, {10, 10, 19}},
        ExtentCase{"\\(1~2\\)", -16, {21, 21, 32}}, ExtentCase{"\\overline{ab}", -16, {13, 10, 17}},
        ExtentCase{"\\overarrow{ab}", -16, {13, 10, 17}},
        ExtentCase{"\\underline{ab}", -16, {10, 13, 17}},
        // A column of rows 20 and 27 high: 47 div 2 up and down, inside brackets.
        ExtentCase{"\\vec{a\\\\b^x}", -16, {23, 23, 40}},
        // Integral, h = 16: sign 16 up and down, its width that of "ó" (8).
        ExtentCase{"\\int{f}", -16, {16, 16, 22}},
        ExtentCase{"\\int{\\(1~2\\)}", -16, {16, 16, 45}},  // tall integrand, still 16
        ExtentCase{"\\int{f\\\\a}", -16, {16, 22, 28}},
        ExtentCase{"\\int{f\\\\a\\\\b}", -16, {22, 22, 32}},
        ExtentCase{"\\int{f\\\\a\\\\b\\\\cccccc\\\\d}", -16, {22, 22, 32}},
        ExtentCase{"y = a·b^x", -16, {17, 10, 71}}));

// Offsets run from the element's reference point to that of the part. In 1~10 the numerator is 9
// wide and the denominator 17, so the numerator starts at 1 + (17 - 9) / 2 = 5, and both lie 10 +
// 1 = 11 from the middle.
TEST_F(FormulaLayout, OwnOffsetsOfFractionPowerAndColumn) {
  auto fraction = parseFormula("1~10");
  measure(*fraction);
  const auto& f = dynamic_cast<const TFraction&>(*fraction);
  EXPECT_EQ((std::vector<int>{f.numerX, f.numerY, f.denomX, f.denomY}),
            (std::vector<int>{5, -11, 1, 11}));

  auto power = parseFormula("x^a_bc");
  measure(*power);
  const auto& p = dynamic_cast<const TIndexedPower&>(*power);
  EXPECT_EQ((std::vector<int>{p.supX, p.supY, p.subX, p.subY}), (std::vector<int>{9, -10, 9, 10}));

  // The rows are 20 and 27 high, so the column starts 47 div 2 = 23 above its reference point. The
  // first row's own point is then at -23 + 10 = -13 and the second's at -23 + 20 + 17 = 14. The
  // narrower row is centred: (17 - 9) / 2 = 4.
  TFormellist rows;
  rows.push_back(parseFormula("a"));
  rows.push_back(parseFormula("b^x"));
  Tcolumn column(std::move(rows));
  EXPECT_EQ(measure(column), (TExtent{23, 23, 17}));
  // The odd total puts the last row's bottom (14 + 10) one pixel below `below`.
  EXPECT_EQ(column.rowOffsets, (std::vector<Point>{{4, -13}, {0, 14}}));
}

struct DrawCase {
  const char* markup;
  std::vector<std::string> records;
  friend void PrintTo(const DrawCase& c, std::ostream* os) { *os << '"' << c.markup << '"'; }
};

class FormulaDrawing : public FormulaLayout, public testing::WithParamInterface<DrawCase> {};

// The reference point is the left end of the chain at half the height of an atom, not a text
// baseline. Text is recorded by its upper left corner, so an atom drawn at 10,100 appears at
// 10,90.
TEST_P(FormulaDrawing, DrawsAtReferencePointAndKeepsFont) {
  const auto& c = GetParam();
  auto tree = parseFormula(c.markup);
  measure(*tree);
  tree->draw(canvas, 10, 100);
  EXPECT_EQ(describeRecords(canvas.records), c.records);
  EXPECT_EQ(canvas.fontName(), "Arial");
  EXPECT_EQ(canvas.fontHeight(), -16);
}

// Offsets add up through nested scripts. In b^{x^y} the x has its point at 19,90 and reaches 7 up,
// so it is recorded at 19,83. The y follows 6 to the right and 7 higher, at 25,83, and reaches 5
// up, which gives 25,78. The order of the records is part of the expectation: a fraction draws its
// bar after its parts.
INSTANTIATE_TEST_SUITE_P(
    Elements, FormulaDrawing,
    testing::Values(
        DrawCase{"ab", {"text 10,90 'ab' Arial -16"}},
        DrawCase{
            "a b",
            {"text 10,90 'a' Arial -16", "text 19,90 ' ' Arial -16", "text 28,90 'b' Arial -16"}},
        DrawCase{"\\greek p", {"text 10,90 'p' symbol -16"}},
        DrawCase{
            "1~10",
            {"text 15,79 '1' Arial -16", "text 11,101 '10' Arial -16", "line 10,101 29,101 w2"}},
        // The narrower part is centred with the odd spare pixel on its right.
        DrawCase{
            "\\greek p~a",
            {"text 11,79 'p' symbol -16", "text 11,101 'a' Arial -16", "line 10,101 21,101 w2"}},
        DrawCase{
            "b^{x^y}",
            {"text 10,90 'b' Arial -16", "text 19,83 'x' Arial -11", "text 25,78 'y' Arial -7"}},
        DrawCase{"x_a", {"text 10,90 'x' Arial -16", "text 19,103 'a' Arial -11"}},
        DrawCase{"\\sqrt{x}",
                 {"text 26,90 'x' Arial -16", "line 10,100 16,112 w2", "line 16,112 22,88 w2",
                  "line 22,88 39,88 w2"}},
        DrawCase{"\\(x\\)",
                 {"text 15,90 'x' Arial -16", "arc 10,85,30,115,10,90,10,110",
                  "arc 8,85,28,115,28,110,28,90"}},
        DrawCase{"\\(1~2\\)",
                 {"text 21,79 '1' Arial -16", "text 21,101 '2' Arial -16", "line 20,101 31,101 w2",
                  "arc 10,69,52,131,10,79,10,121", "arc -1,69,41,131,41,121,41,79"}},
        DrawCase{"\\overline{ab}", {"text 10,90 'ab' Arial -16", "line 10,88 27,88 w2"}},
        DrawCase{"\\underline{ab}", {"text 10,90 'ab' Arial -16", "line 10,112 27,112 w2"}},
        DrawCase{"\\overarrow{ab}",
                 {"text 10,90 'ab' Arial -16", "line 10,88 27,88 w2", "line 24,86 27,88 w2",
                  "line 27,88 23,91 w2"}},
        DrawCase{
            "\\vec{a\\\\b^x}",
            {"text 25,77 'a' Arial -16", "text 21,104 'b' Arial -16", "text 30,97 'x' Arial -11",
             "arc 10,66,56,134,10,77,10,123", "arc 3,66,49,134,49,123,49,77"}},
        // Sign halves in "symbol", integrand, then the limits at script size; a fourth row
        // sits at the element's own reference point.
        DrawCase{"\\int{f\\\\a\\\\b\\\\c}",
                 {"text 10,100 'õ' symbol -16", "text 10,88 'ó' symbol -16",
                  "text 33,90 'f' Arial -16", "text 18,108 'a' Arial -11",
                  "text 22,78 'b' Arial -11", "text 10,93 'c' Arial -11"}}));

TEST_F(FormulaLayout, ScriptSizeTruncatesTowardZeroAndKeepsTheSign) {
  // Each level takes 70 % of the level above, already cut to a whole number: -16 gives -11.2, so
  // -11, and that gives -7.7, so -7. Rounding to the nearest would give -8 there.
  for (const auto& [height, expected] : std::vector<std::pair<int, std::vector<int>>>{
           {-16, {-16, -11, -7}}, {16, {16, 11, 7}}, {-15, {-15, -10, -7}}}) {
    canvas.records.clear();
    canvas.setFontHeight(height);
    auto tree = parseFormula("b^{x^y}");
    measure(*tree);
    tree->draw(canvas, 0, 50);
    std::vector<int> heights;
    // Base, script and nested script are drawn in that order, so the heights come out from the
    // largest to the smallest.
    for (const auto& r : canvas.texts()) heights.push_back(r.fontHeight);
    EXPECT_EQ(heights, expected) << height;
    EXPECT_EQ(canvas.fontHeight(), height);
  }
}

TEST_F(FormulaLayout, LineWidthFollowsAPositiveFontHeight) {
  // A positive height of 45 gives strokes 3 wide; only the fraction puts the pen back.
  struct Case {
    const char* markup;
    int penAfter;
  };
  for (const Case& c : {Case{"1~2", 2}, Case{"\\sqrt2", 3}, Case{"\\overline2", 3},
                        Case{"\\overarrow2", 3}, Case{"\\(2\\)", 2}}) {
    canvas.records.clear();
    canvas.setFontHeight(45);
    // Set again for each case, because a root or an overline leaves its own pen width behind on
    // the shared canvas.
    canvas.setPenWidth(2);
    auto tree = parseFormula(c.markup);
    measure(*tree);
    tree->draw(canvas, 0, 50);
    // Brackets are arcs, so for them it is the check of the pen below that counts.
    for (const auto& line : canvas.lines()) EXPECT_EQ(line.penWidth, 3) << c.markup;
    EXPECT_EQ(canvas.penWidth(), c.penAfter) << c.markup;
  }
}

TEST_F(FormulaLayout, NegativeFontHeightLeavesThePenAsItWas) {
  canvas.setPenWidth(5);
  auto tree = parseFormula("\\sqrt{1~2}");
  measure(*tree);
  tree->draw(canvas, 0, 50);
  // Three strokes of the root and the bar of the fraction. At this font height -16 div 15 is -1,
  // and the pen keeps its width of 5.
  ASSERT_EQ(canvas.lines().size(), 4u);
  for (const auto& line : canvas.lines()) EXPECT_EQ(line.penWidth, 5);
  EXPECT_EQ(canvas.penWidth(), 5);
}

TEST_F(FormulaLayout, RootInAScriptLeavesAPenOfWidthZero) {
  // -11 div 15 is 0, which the canvas takes; the root does not put the pen back.
  auto tree = parseFormula("x^{\\sqrt2}");
  measure(*tree);
  tree->draw(canvas, 0, 50);
  ASSERT_EQ(canvas.lines().size(), 3u);
  for (const auto& line : canvas.lines()) EXPECT_EQ(line.penWidth, 0);
  EXPECT_EQ(canvas.penWidth(), 0);
}

TEST_F(FormulaLayout, AbsentChainMeasuresZero) {
  // Filled with other numbers first, so the zeros must have been written by the call for the
  // absent chain.
  TExtent extent{1, 2, 3};
  measureOrZero(canvas, nullptr, extent);
  EXPECT_EQ(extent, (TExtent{0, 0, 0}));

  // A power without scripts and a fraction without parts still measure and draw.
  TIndexedPower power(std::make_unique<Tatom>("b"));
  // The two spare pixels of a power are added even when it has no script: 9 + 2 = 11.
  EXPECT_EQ(measure(power), (TExtent{10, 10, 11}));
  TFraction fraction(nullptr, nullptr);
  // With both parts absent only the surroundings of the bar remain: one pixel up, one down and two
  // across. The bar is still drawn, from 0,51 to 2,51.
  EXPECT_EQ(measure(fraction), (TExtent{1, 1, 2}));
  power.draw(canvas, 0, 50);
  fraction.draw(canvas, 0, 50);
  EXPECT_EQ(describeRecords(canvas.records),
            (std::vector<std::string>{"text 0,40 'b' Arial -16", "line 0,51 2,51 w2"}));
}

}  // namespace
