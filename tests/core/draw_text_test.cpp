#include "exercise/draw_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_canvas.h"

namespace {

// Arial 12 pt on the fake canvas: 8 pixels a character, cells 20 high, so a line step is 22.
constexpr int kChar = 8;
constexpr int kStep = 22;

struct WrapCase {
  const char* name;
  std::string text;
  int available;
  std::vector<std::string> lines;  // written at y, y + 22, ...
};

class DrawTextWrapTest : public testing::TestWithParam<WrapCase> {};

TEST_P(DrawTextWrapTest, WritesTheLinesAndEndsOneStepBelowTheLast) {
  const auto& c = GetParam();
  FakeCanvas canvas;
  canvas.moveTo(20, 30);
  drawText(canvas, c.text, 20 + c.available);

  const auto texts = canvas.texts();
  ASSERT_EQ(texts.size(), c.lines.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i].text, c.lines[i]) << "line " << i;
    EXPECT_EQ(texts[i].args, (std::vector<int>{20, 30 + static_cast<int>(i) * kStep}));
    EXPECT_EQ(texts[i].fontName, "Arial");
    EXPECT_EQ(texts[i].fontHeight, -16);
  }
  EXPECT_EQ(canvas.penPos(), (Point{20, 30 + static_cast<int>(c.lines.size()) * kStep}));
  EXPECT_EQ(canvas.penWidth(), 2);
}

INSTANTIATE_TEST_SUITE_P(
    Wrap, DrawTextWrapTest,
    testing::Values(
        WrapCase{"EmptyTakesOneLine", "", 100, {""}},
        WrapCase{"FitsOnOneLine", "ab cd", 100, {"ab cd"}},
        WrapCase{"ExactlyAsWideAsTheRoomFits", "ab cd", 5 * kChar, {"ab cd"}},
        WrapCase{"OnePixelLessBreaks", "ab cd", 5 * kChar - 1, {"ab", "cd"}},
        WrapCase{
            "LoneWideWordIsFollowedByAnEmptyLine", "abcdefghij", 4 * kChar, {"abcdefghij", ""}},
        WrapCase{"WideWordStandsAloneAndTextContinues",
                 "ab abcdefghij cd",
                 4 * kChar,
                 {"ab", "abcdefghij", "cd"}},
        WrapCase{"LeadingBlanksStayOnTheFirstLine", "  ab", 100, {"  ab"}},
        WrapCase{"BlanksAtTheStartOfLaterLinesAreDropped", "abc   def", 5 * kChar, {"abc", "def"}},
        WrapCase{"TrailingBlanksStay", "ab  ", 100, {"ab  "}},
        WrapCase{"UmlautsCountAsOneCharacter", "Größe über", 6 * kChar, {"Größe", "über"}},
        WrapCase{"Sentence",
                 "Ein radioaktiver Stoff hat eine Halbwertszeit",
                 20 * kChar,
                 {"Ein radioaktiver", "Stoff hat eine", "Halbwertszeit"}},
        // A word too wide for the room after a word that stood alone for the same reason
        // is preceded by an empty line: the wrap writes the (empty) run up to its last fit.
        WrapCase{"TwoWideWordsInARow",
                 "abcdefghij abcdefghij",
                 4 * kChar,
                 {"abcdefghij", "", "abcdefghij"}},
        WrapCase{"RightEdgeLeftOfThePen", "ab cd", -10, {"ab", "", "cd"}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
