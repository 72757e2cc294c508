#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/color.h"

// One drawing step of a canvas with the state it was drawn in, in logical pixels.
struct CanvasOp {
  friend bool operator==(const CanvasOp&, const CanvasOp&) = default;
  enum class Kind : std::uint8_t { line, rectangle, arc, text };
  Kind kind = Kind::line;
  // line: from x, y, to x, y; rectangle: x1, y1, x2, y2; arc: all eight; text: x, y.
  std::array<int, 8> at{};
  int penWidth = 1;
  Color penColor;
  Color brushColor;
  std::string text;
  std::string fontName;
  int fontHeight = 0;
};

// What was drawn on a picture of a given logical size, in order, so that it can be drawn
// again: on another canvas with the same pixel rules, or at any scale by a shell through its
// paint steps (paint_steps.h).
class CanvasRecording {
 public:
  CanvasRecording(int width, int height) : width_(width), height_(height) {}

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<CanvasOp>& ops() const { return ops_; }

  void add(CanvasOp op) { ops_.push_back(std::move(op)); }
  void clear() { ops_.clear(); }

  // Draws every step again through the canvas's own primitives, in the recorded state; on a
  // QtCanvas the pixels are the same as if it had been drawn on directly.
  void replay(Canvas& canvas) const;
  static void replay(const CanvasOp& op, Canvas& canvas);

 private:
  int width_;
  int height_;
  std::vector<CanvasOp> ops_;
};
