#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

#include "platform/canvas.h"

// A canvas that draws nothing and keeps one 64-bit FNV-1a hash of every primitive with the
// font, pen and brush it was drawn in. Text measures |h| / 2 per character and |h| + 4 per
// cell for a font height h, so the layout depends on no font file.
class HashCanvas final : public Canvas {
 public:
  std::uint64_t hash() const { return hash_; }

 protected:
  void drawLine(Point from, Point to) override { add('L', {from.x, from.y, to.x, to.y}); }
  void drawRectangle(int x1, int y1, int x2, int y2) override { add('R', {x1, y1, x2, y2}); }
  void drawArc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) override {
    add('A', {x1, y1, x2, y2, x3, y3, x4, y4});
  }
  void drawText(int x, int y, const std::string& text) override {
    add('T', {x, y});
    mix(text);
  }
  int measureWidth(const std::string& text) override {
    int codePoints = 0;
    for (const unsigned char c : text)
      if ((c & 0xC0) != 0x80) ++codePoints;
    return codePoints * (fontHeight() < 0 ? -fontHeight() : fontHeight()) / 2;
  }
  int measureHeight(const std::string&) override {
    return (fontHeight() < 0 ? -fontHeight() : fontHeight()) + 4;
  }

 private:
  void mixByte(unsigned char byte) {
    hash_ ^= byte;
    hash_ *= 0x100000001b3ull;
  }
  void mixInt(int value) {
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) mixByte(static_cast<unsigned char>(bits >> shift));
  }
  void mix(const std::string& text) {
    for (const char c : text) mixByte(static_cast<unsigned char>(c));
    mixByte(0);
  }
  void add(char op, std::initializer_list<int> args) {
    mixByte(static_cast<unsigned char>(op));
    for (const int a : args) mixInt(a);
    mix(fontName());
    mixInt(fontHeight());
    mixInt(penWidth());
    for (const Color c : {penColor(), brushColor()}) {
      mixByte(c.r);
      mixByte(c.g);
      mixByte(c.b);
    }
  }

  std::uint64_t hash_ = 0xcbf29ce484222325ull;
};
