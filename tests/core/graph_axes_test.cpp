/*
 * Checks what a coordinate system of 449 by 369 pixels draws, by reading the calls a fake canvas
 * has recorded. Constructing the axes already does the drawing, so the tests start from a full
 * record list. Its order matters: one frame, 45 grid lines and two axes fill records 0 to 47, and
 * pairs of tick and label follow. The origin is at pixel (224, 219) and one unit is 36 pixels.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_canvas.h"
#include "graph/koordinatensystem.h"

namespace {

using Op = FakeCanvas::Op;

class KoordinatensystemAxes : public testing::Test {
 protected:
  KoordinatensystemAxes() : axes(canvas, 449, 369) {}
  // Must stay declared before axes: members are built in this order, and axes draws on the canvas
  // while it is being constructed.
  FakeCanvas canvas;
  Tkoordinatensystem axes;
};

struct Drawn {
  Op op;
  std::vector<int> args;
  Color pen;
  friend bool operator==(const Drawn&, const Drawn&) = default;
};

// GoogleTest calls this to print a mismatch. The red part alone is enough to tell black from
// silver.
void PrintTo(const Drawn& d, std::ostream* os) {
  *os << static_cast<int>(d.op) << " (";
  for (int a : d.args) *os << a << ' ';
  *os << ") pen " << int(d.pen.r);
}

TEST_F(KoordinatensystemAxes, FrameThenSilverGridThenBlackAxes) {
  std::vector<Drawn> expected;
  expected.push_back({Op::Rectangle, {0, 0, 449, 369}, colors::black});
  // A grid line every half unit, 18 pixels: 8 is 224 - 12·18, which is x = -6, and 440 is x = 6.
  for (int x = 8; x <= 440; x += 18) expected.push_back({Op::Line, {x, 0, x, 369}, colors::silver});
  // From y = -4 at row 363 up to y = 5,5 at row 21. Row 3, y = 6, is still inside the image but
  // gets no line.
  for (int y = 363; y >= 21; y -= 18)
    expected.push_back({Op::Line, {0, y, 449, y}, colors::silver});
  expected.push_back({Op::Line, {224, 0, 224, 369}, colors::black});
  expected.push_back({Op::Line, {0, 219, 449, 219}, colors::black});

  ASSERT_GT(canvas.records.size(), expected.size());
  // These 48 records are where the next test starts reading ticks and labels.
  EXPECT_EQ(expected.size(), 1u + 25 + 20 + 2);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const auto& r = canvas.records[i];
    EXPECT_EQ((Drawn{r.op, r.args, r.penColor}), expected[i]) << "record " << i;
  }
}

struct Label {
  std::string text;
  int x;
  int y;
};

TEST_F(KoordinatensystemAxes, TicksAndLabelsEveryWholeUnitButZero) {
  // FakeCanvas font: 5 pixels a character, cells 15 high. x labels are centred below their
  // tick, y labels end 4 pixels left of the axis and are centred on their tick.
  const std::vector<Label> xLabels = {{"-6", 3, 222},   {"-5", 39, 222},  {"-4", 75, 222},
                                      {"-3", 111, 222}, {"-2", 147, 222}, {"-1", 183, 222},
                                      {"1", 258, 222},  {"2", 294, 222},  {"3", 330, 222},
                                      {"4", 366, 222},  {"5", 402, 222},  {"6", 438, 222}};
  const std::vector<Label> yLabels = {{"-4", 210, 356}, {"-3", 210, 320}, {"-2", 210, 284},
                                      {"-1", 210, 248}, {"1", 215, 176},  {"2", 215, 140},
                                      {"3", 215, 104},  {"4", 215, 68},   {"5", 215, 32}};

  // After frame, grid and axes: tick, label, tick, label, ... first along x, then along y.
  std::size_t i = 48;
  ASSERT_EQ(canvas.records.size(), i + 2 * (xLabels.size() + yLabels.size()));
  for (const auto& label : xLabels) {
    const auto& tick = canvas.records[i++];
    const auto& text = canvas.records[i++];
    // Half the text width leads back to the tick: "-6" starts at 3 and is 10 wide, so its tick is
    // at 8. For "1" the half of 5 is cut to 2, giving 260.
    const int x = label.x + static_cast<int>(label.text.size()) * 5 / 2;
    EXPECT_EQ(tick.op, Op::Line);
    EXPECT_EQ(tick.args, (std::vector<int>{x, 217, x, 222})) << label.text;
    EXPECT_EQ(tick.penColor, colors::black);
    EXPECT_EQ(text.op, Op::Text);
    EXPECT_EQ(text.text, label.text);
    EXPECT_EQ(text.args, (std::vector<int>{label.x, label.y})) << label.text;
  }
  for (const auto& label : yLabels) {
    const auto& tick = canvas.records[i++];
    const auto& text = canvas.records[i++];
    // Half the cell height of 15, cut to 7: "-4" at 356 belongs to row 363.
    const int y = label.y + 7;
    EXPECT_EQ(tick.args, (std::vector<int>{222, y, 227, y})) << label.text;
    EXPECT_EQ(text.text, label.text);
    EXPECT_EQ(text.args, (std::vector<int>{label.x, label.y})) << label.text;
  }
}

TEST_F(KoordinatensystemAxes, LabelsUseTheUntouchedDefaultFontAndPenStaysOnePixel) {
  for (const auto& r : canvas.texts()) {
    EXPECT_EQ(r.fontName, "MS Sans Serif");
    EXPECT_EQ(r.fontHeight, -11);
  }
  // Drawn before the loop so that the pen width check covers the curve too. Afterwards the canvas
  // must have its pen and font back.
  axes.plot(TExpoFunction(1, 2, 0, 1, 0));
  for (const auto& r : canvas.records) EXPECT_EQ(r.penWidth, 1);
  EXPECT_EQ(canvas.penWidth(), 1);
  EXPECT_EQ(canvas.penColor(), colors::black);
  EXPECT_EQ(canvas.fontName(), "MS Sans Serif");
}

}  // namespace
