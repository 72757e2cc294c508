#pragma once

#include <string>
#include <vector>

#include "platform/canvas.h"

// A canvas with fixed, simple metrics that records what is drawn. For a font height h, every
// character (code point) is |h| div 2 pixels wide and a text cell is |h| + 4 pixels high:
// Arial 12 pt (-16) gives 8 and 20, a script (-11) 5 and 15.
class FakeCanvas : public Canvas {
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

  static int charWidth(int fontHeight);
  static int cellHeight(int fontHeight);

  std::vector<Record> records;

  std::vector<Record> texts() const { return only(Op::Text); }
  std::vector<Record> lines() const { return only(Op::Line); }
  std::vector<Record> arcs() const { return only(Op::Arc); }

 protected:
  void drawLine(Point from, Point to) override;
  void drawRectangle(int x1, int y1, int x2, int y2) override;
  void drawArc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override;
  void drawText(int x, int y, const std::string& text) override;
  int measureWidth(const std::string& text) override;
  int measureHeight(const std::string& text) override;

 private:
  std::vector<Record> only(Op op) const;
  void record(Op op, std::vector<int> args, std::string text = {});
};
