/*
 * Checks where the pen stands after FakeCanvas::textOut: x moves on by the width of the text, y
 * stays, and x is held at INT_MAX where the sum would overflow.
 */
#include <gtest/gtest.h>

#include <climits>

#include "fake_canvas.h"

namespace {

TEST(CanvasTextOut, MovesThePenPastTheTextAndStopsAtTheLargestCoordinate) {
  struct Case {
    int x;
    int y;
    const char* text;
    Point pen;
  };
  const Case cases[] = {
      {10, 20, "abc", {34, 20}},                // 3 characters of 8 pixels (-16)
      {-40, 5, "äö", {-24, 5}},                 // code points, not bytes
      {INT_MAX - 5, 10, "far", {INT_MAX, 10}},  // would pass the largest int
      {INT_MIN, 0, "", {INT_MIN, 0}},
  };
  for (const auto& c : cases) {
    FakeCanvas canvas;
    // Set before textOut, because the expected pens rest on this height.
    canvas.setFontHeight(-16);
    canvas.textOut(c.x, c.y, c.text);
    EXPECT_EQ(canvas.penPos(), c.pen) << c.text << " at " << c.x;
  }
}

}  // namespace
