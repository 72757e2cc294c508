// The byte form of a recording, as a shell without Qt reads it.

#include <gtest/gtest.h>

#include <climits>

#include "platform/canvas_recording.h"

namespace {

CanvasOp op(CanvasOp::Kind kind, std::array<int, 8> at, std::string text = {}) {
  CanvasOp o;
  o.kind = kind;
  o.at = at;
  o.text = std::move(text);
  return o;
}

// Every kind, state changes between steps, a chain of lines, extreme coordinates and a text
// of several code points.
CanvasRecording sample() {
  CanvasRecording r(313, 369);
  CanvasOp wipe = op(CanvasOp::Kind::rectangle, {-1, -1, 314, 370});
  wipe.brushColor = colors::white;
  r.add(wipe);
  CanvasOp first = op(CanvasOp::Kind::line, {10, 20, 30, 25});
  first.penWidth = 2;
  first.penColor = {200, 10, 30};
  r.add(first);
  CanvasOp chained = first;
  chained.at = {30, 25, INT_MIN, INT_MAX};
  r.add(chained);
  CanvasOp arc = op(CanvasOp::Kind::arc, {5, 6, 50, 60, -7, 8, 9, -10});
  arc.penWidth = 0;
  r.add(arc);
  CanvasOp text = op(CanvasOp::Kind::text, {20, 200}, "y = 2·3^x – ä €");
  text.fontName = "Arial";
  text.fontHeight = -16;
  text.brushColor = colors::white;
  r.add(text);
  CanvasOp symbol = text;
  symbol.fontName = "symbol";
  symbol.fontHeight = -21;
  symbol.text = std::string("\xf3", 1);
  r.add(symbol);
  r.add(op(CanvasOp::Kind::line, {0, 0, 0, 0}));  // a new state of defaults again
  return r;
}

TEST(CanvasRecordingBytes, ReadBackStepForStep) {
  const CanvasRecording original = sample();
  const auto bytes = original.toBytes();
  const auto back = CanvasRecording::fromBytes(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->width(), 313);
  EXPECT_EQ(back->height(), 369);
  EXPECT_EQ(back->ops(), original.ops());
  EXPECT_EQ(back->toBytes(), bytes);
}

TEST(CanvasRecordingBytes, AContinuingLineAndUnchangedStateCostLittle) {
  CanvasRecording r(100, 100);
  for (int x = 0; x < 50; ++x) r.add(op(CanvasOp::Kind::line, {x, x, x + 1, x + 1}));
  // Head, magic and size, then per further step a head byte and two one-byte coordinates.
  EXPECT_EQ(r.toBytes().size(), 4u + 2u + 2u + (1 + 4) + 49u * 3);
}

TEST(CanvasRecordingBytes, CutOrForeignBytesAreRefused) {
  const auto bytes = sample().toBytes();
  for (std::size_t n = 0; n < bytes.size(); ++n) {
    const auto back = CanvasRecording::fromBytes(std::span(bytes.data(), n));
    // A cut right after a whole step reads as a shorter recording, never as other steps.
    if (back) {
      ASSERT_LE(back->ops().size(), sample().ops().size());
      for (std::size_t i = 0; i < back->ops().size(); ++i)
        EXPECT_EQ(back->ops()[i], sample().ops()[i]) << "cut at " << n;
    }
  }
  std::vector<std::uint8_t> foreign = bytes;
  foreign[0] = 'X';
  EXPECT_FALSE(CanvasRecording::fromBytes(foreign));
  std::vector<std::uint8_t> hugeText = {'T', 'K', 'R', '1', 2, 2, 3, 0, 0, 0xFF, 0x7F};
  EXPECT_FALSE(CanvasRecording::fromBytes(hugeText));
  std::vector<std::uint8_t> chainWithoutLine = {'T', 'K', 'R', '1', 2, 2, 0x40, 0, 0};
  EXPECT_FALSE(CanvasRecording::fromBytes(chainWithoutLine));
}

}  // namespace
