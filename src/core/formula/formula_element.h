#pragma once

#include <memory>
#include <string>

#include "platform/canvas.h"

// How far an element or a chain reaches above and below its reference line, and how wide it
// is, in pixels.
struct TExtent {
  int above = 0;
  int below = 0;
  int width = 0;
  friend constexpr bool operator==(const TExtent&, const TExtent&) = default;
};

// One element of a formula tree. Elements are linked left to right by `next` into chains;
// a chain is measured and drawn as one unit, its elements side by side on one reference line.
//
// measure and draw walk the chain in a loop and call the per-class measureOwn / drawOwn on
// each element, so that a long chain never recurses.
class TFormelelement {
 public:
  TFormelelement() = default;
  TFormelelement(const TFormelelement&) = delete;
  TFormelelement& operator=(const TFormelelement&) = delete;
  // Releases the rest of the chain in a loop.
  virtual ~TFormelelement();

  // Measures every element from this one on (their own extents and offsets) and returns the
  // extents of that chain: the largest above and below (at least 0) and the summed width.
  void measure(Canvas& canvas, TExtent& result);
  // Draws the chain from this element on, the first element's reference point at (x, y).
  // Reads only what the last measure left.
  void draw(Canvas& canvas, int x, int y);
  // Appends the chain from this element on as linear text, as one would type the formula on
  // one line ("y = a·b^x", "x = log_2(1/32)"), for screen readers.
  void writeLinear(std::string& out) const;

  int above = 0;
  int below = 0;
  int width = 0;
  std::unique_ptr<TFormelelement> next;

 protected:
  // Sets this element's own above, below, width and offsets.
  virtual void measureOwn(Canvas& canvas) = 0;
  // Paints this element alone with its reference point at (x, y).
  virtual void drawOwn(Canvas& canvas, int x, int y) = 0;
  // Appends this element alone as linear text.
  virtual void writeLinearOwn(std::string& out) const = 0;
};

// The extents of a chain, or all zero when there is none.
void measureOrZero(Canvas& canvas, TFormelelement* chain, TExtent& result);
// Draws a chain if there is one.
void drawIfPresent(Canvas& canvas, TFormelelement* chain, int x, int y);
