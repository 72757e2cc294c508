#pragma once

#include <string>
#include <vector>

#include "counting_canvas.h"

// The counting canvas's metrics, and a record of everything drawn with the font and pen it
// was drawn in.
class FakeCanvas : public CountingCanvas {
 public:
  enum class Op { Line, Rectangle, Arc, Text };
  struct Record {
    Op op;
    std::vector<int> args;  // line: x1 y1 x2 y2; rectangle: 4; arc: 8; text: x y
    std::string text;
    std::string fontName;
    int fontHeight;
    int penWidth;
    Color penColor;
  };

  std::vector<Record> records;

  std::vector<Record> texts() const { return only(Op::Text); }
  std::vector<Record> lines() const { return only(Op::Line); }
  std::vector<Record> arcs() const { return only(Op::Arc); }

 protected:
  void drawLine(Point from, Point to) override;
  void drawRectangle(int x1, int y1, int x2, int y2) override;
  void drawArc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void drawText(int x, int y, const std::string& text) override;

 private:
  std::vector<Record> only(Op op) const;
  void record(Op op, std::vector<int> args, std::string text = {});
};
