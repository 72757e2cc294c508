#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_canvas.h"
#include "formula/draw_formula.h"
#include "formula/formula_tree_text.h"
#include "formula/parse_formula.h"
#include "formula/split_line.h"
#include "formula_test_records.h"

namespace {

// At -16 an atom of n characters is 8n + 1 wide and 20 high; "1~2" is 11 wide, 21 up and down.
struct PlacementCase {
  const char* name;
  const char* markup;
  Point pen;
  int rightEdge;
  std::vector<std::string> records;
  Point penAfter;
  friend void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }
};

class FormulaPlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(FormulaPlacement, BreaksLinesAndLeavesPenBelow) {
  const auto& c = GetParam();
  FakeCanvas canvas;
  canvas.setFontName("Arial");
  canvas.setFontHeight(-16);
  canvas.setPenWidth(2);
  canvas.moveTo(c.pen.x, c.pen.y);
  drawFormula(canvas, c.markup, c.rightEdge);
  EXPECT_EQ(describeRecords(canvas.records), c.records);
  EXPECT_EQ(canvas.penPos(), c.penAfter);
  EXPECT_EQ(canvas.fontName(), "Arial");
  EXPECT_EQ(canvas.fontHeight(), -16);
  EXPECT_EQ(canvas.penWidth(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, FormulaPlacement,
    testing::Values(
        // One line: the reference line lies `above` (17) below the pen, the pen ends `below`
        // (10) under it.
        PlacementCase{
            "Fits",
            "y = a·b^x",
            {20, 100},
            300,
            {"text 20,107 'y' Arial -16", "text 29,107 ' ' Arial -16", "text 38,107 '=' Arial -16",
             "text 47,107 ' ' Arial -16", "text 56,107 'a' Arial -16", "text 65,107 '·' Arial -16",
             "text 74,107 'b' Arial -16", "text 83,100 'x' Arial -11"},
            {20, 127}},
        // The blank ends exactly at the right edge and stays; the next line starts lower by
        // the first line's full height.
        PlacementCase{"EndsExactlyAtEdge",
                      "1~2 x",
                      {10, 0},
                      30,
                      {"text 11,0 '1' Arial -16", "text 11,22 '2' Arial -16", "line 10,22 21,22 w2",
                       "text 21,11 ' ' Arial -16", "text 10,42 'x' Arial -16"},
                      {10, 62}},
        // One pixel less and the blank starts the next line, drawn as space.
        PlacementCase{"OnePixelMore",
                      "1~2 x",
                      {10, 0},
                      29,
                      {"text 11,0 '1' Arial -16", "text 11,22 '2' Arial -16", "line 10,22 21,22 w2",
                       "text 10,42 ' ' Arial -16", "text 19,42 'x' Arial -16"},
                      {10, 62}},
        PlacementCase{"AllFit",
                      "1~2 x",
                      {10, 0},
                      39,
                      {"text 11,0 '1' Arial -16", "text 11,22 '2' Arial -16", "line 10,22 21,22 w2",
                       "text 21,11 ' ' Arial -16", "text 30,11 'x' Arial -16"},
                      {10, 42}},
        PlacementCase{"WiderThanRoom",
                      "abcdefgh ij",
                      {10, 0},
                      30,
                      {"text 10,0 'abcdefgh' Arial -16", "text 10,20 ' ' Arial -16",
                       "text 10,40 'ij' Arial -16"},
                      {10, 60}},
        PlacementCase{
            "EdgeLeftOfPen",
            "a b",
            {50, 0},
            40,
            {"text 50,0 'a' Arial -16", "text 50,20 ' ' Arial -16", "text 50,40 'b' Arial -16"},
            {50, 60}},
        PlacementCase{
            "EdgeAtPen",
            "a b",
            {50, 0},
            50,
            {"text 50,0 'a' Arial -16", "text 50,20 ' ' Arial -16", "text 50,40 'b' Arial -16"},
            {50, 60}},
        // A group at the top level is no element of its own: its items break apart.
        PlacementCase{"GroupSplits",
                      "{ab}{cd}",
                      {10, 0},
                      30,
                      {"text 10,0 'ab' Arial -16", "text 10,20 'cd' Arial -16"},
                      {10, 40}},
        // A top-level fraction or a power is one element, never broken however long.
        PlacementCase{
            "FractionUnbroken",
            "abc \\over defghijk",
            {10, 0},
            20,
            {"text 31,0 'abc' Arial -16", "text 56,0 ' ' Arial -16", "text 11,22 ' ' Arial -16",
             "text 20,22 'defghijk' Arial -16", "line 10,22 86,22 w2"},
            {10, 42}},
        PlacementCase{"PowerUnbroken",
                      "2^{x+1}",
                      {10, 0},
                      10,
                      {"text 10,7 '2' Arial -16", "text 19,0 'x' Arial -11",
                       "text 25,0 '+' Arial -11", "text 31,0 '1' Arial -11"},
                      {10, 27}}),
    [](const testing::TestParamInfo<PlacementCase>& info) { return info.param.name; });

TEST(SplitLine, CutsAfterTheLastElementThatFits) {
  FakeCanvas canvas;
  canvas.setFontHeight(-16);
  auto head = parseFormula("ab cd");  // widths 17, 9, 17
  TExtent extent;
  head->measure(canvas, extent);

  EXPECT_EQ(splitLine(*head, 100), nullptr);
  EXPECT_EQ(formulaTreeText(head.get()), "'ab' ' ' 'cd'");

  auto rest = splitLine(*head, 25);
  ASSERT_NE(rest, nullptr);
  EXPECT_EQ(formulaTreeText(head.get()), "'ab' ' '");
  EXPECT_EQ(formulaTreeText(rest.get()), "'cd'");

  // The first element stays even when nothing fits.
  auto more = splitLine(*rest, -100);
  EXPECT_EQ(more, nullptr);
  auto alone = splitLine(*head, -1);
  EXPECT_EQ(formulaTreeText(head.get()), "'ab'");
  EXPECT_EQ(formulaTreeText(alone.get()), "' '");
}

}  // namespace
