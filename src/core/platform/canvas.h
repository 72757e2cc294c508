#pragma once

#include <string>

#include "platform/color.h"

struct Point {
  int x = 0;
  int y = 0;
  friend constexpr bool operator==(Point, Point) = default;
};

// A drawing surface with the rules of a classic Windows canvas: a pen position, line ends
// that are not drawn, rectangles that cover x1..x2-1, opaque text cells, and a font whose
// height in pixels is the truth (negative: character height, positive: cell height).
//
// The state (pen position, font, pen, brush) lives here; a backend implements only the
// primitives below, so that every backend follows the same state rules.
class Canvas {
 public:
  // Points to pixels at the fixed 96 logical dpi, as a font chosen by size gets it.
  static int heightForPoints(int points);

  Canvas();
  virtual ~Canvas() = default;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  Point penPos() const { return pen_; }
  void moveTo(int x, int y) { pen_ = {x, y}; }
  // Draws from the pen position to (x, y), leaving out (x, y) itself; the pen ends there.
  void lineTo(int x, int y);
  // Fills with the brush and outlines with the pen; covers columns x1..x2-1, rows y1..y2-1.
  void rectangle(int x1, int y1, int x2, int y2);
  // Counter-clockwise along the ellipse inscribed in (x1,y1)-(x2,y2), from the ray towards
  // (x3,y3) to the ray towards (x4,y4).
  void arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  // Top-left corner of the text cell at (x, y); the cell is filled with the brush first.
  void textOut(int x, int y, const std::string& text);
  int textWidth(const std::string& text) { return measureWidth(text); }
  int textHeight(const std::string& text) { return measureHeight(text); }

  const std::string& fontName() const { return fontName_; }
  void setFontName(const std::string& name) { fontName_ = name; }
  int fontHeight() const { return fontHeight_; }
  void setFontHeight(int height) { fontHeight_ = height; }
  int fontSize() const;
  void setFontSize(int points) { fontHeight_ = heightForPoints(points); }

  int penWidth() const { return penWidth_; }
  // A negative width is ignored; 0 draws one pixel wide like 1.
  void setPenWidth(int width);
  Color penColor() const { return penColor_; }
  void setPenColor(Color color) { penColor_ = color; }
  Color brushColor() const { return brushColor_; }
  void setBrushColor(Color color) { brushColor_ = color; }

 protected:
  virtual void drawLine(Point from, Point to) = 0;  // 'to' excluded
  virtual void drawRectangle(int x1, int y1, int x2, int y2) = 0;
  virtual void drawArc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) = 0;
  virtual void drawText(int x, int y, const std::string& text) = 0;
  virtual int measureWidth(const std::string& text) = 0;
  virtual int measureHeight(const std::string& text) = 0;

 private:
  Point pen_;
  std::string fontName_;
  int fontHeight_;
  int penWidth_ = 1;
  Color penColor_ = colors::black;
  Color brushColor_ = colors::white;
};
