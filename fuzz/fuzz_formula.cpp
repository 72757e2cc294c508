// Formula markup from anywhere: parse, measure, draw, break into lines and read as linear text
// without a crash, a hang, a leak or undefined behaviour, and leave the canvas font as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "counting_canvas.h"
#include "formula/draw_formula.h"
#include "formula/linear_text.h"
#include "formula/parse_formula.h"

namespace {

constexpr int kPenX = 40;
constexpr int kPenY = 10;
constexpr int kRightEdge = 300;

void require(bool condition) {
  if (!condition) std::abort();
}

void useTypicalFont(Canvas& canvas) {
  canvas.setFontName("Arial");
  canvas.setFontHeight(-16);
}

bool fontIsTypical(const Canvas& canvas) {
  return canvas.fontName() == "Arial" && canvas.fontHeight() == -16;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string markup(reinterpret_cast<const char*>(data), size);

  CountingCanvas canvas;
  useTypicalFont(canvas);
  std::unique_ptr<TFormelelement> head = parseFormula(markup);
  require(head != nullptr);
  TExtent extent;
  head->measure(canvas, extent);
  require(extent.above >= 0 && extent.below >= 0 && extent.width >= 0);
  require(fontIsTypical(canvas));
  TExtent again;
  head->measure(canvas, again);  // measuring reads only the canvas: same result
  require(again == extent);
  head->draw(canvas, kPenX, kPenY + extent.above);
  require(fontIsTypical(canvas));
  head.reset();

  canvas.moveTo(kPenX, kPenY);
  drawFormula(canvas, markup, kRightEdge);
  require(fontIsTypical(canvas));
  require(canvas.penPos().x == kPenX && canvas.penPos().y >= kPenY);

  const std::string linear = formulaLinearText(markup);
  require(linear.empty() || (linear.front() != ' ' && linear.back() != ' '));
  return 0;
}
