#include "exercise/draw_text.h"

#include <algorithm>

namespace {
constexpr int kTextPoints = 12;
constexpr int kTextPenWidth = 2;
}  // namespace

// Words are separated by the blank alone. Since a blank byte never occurs inside a UTF-8
// sequence, every cut below falls between whole characters.
void drawText(Canvas& canvas, const std::string& text, int right) {
  canvas.setFontName("Arial");
  canvas.setFontSize(kTextPoints);
  canvas.setPenWidth(kTextPenWidth);
  const int x0 = canvas.penPos().x;
  int y = canvas.penPos().y;
  const int available = right - x0;
  const int lineStep = canvas.textHeight("A") * 110 / 100;

  const std::size_t n = text.size();
  auto slice = [&](std::size_t begin, std::size_t end) {
    begin = std::min(begin, n);
    return text.substr(begin, end > begin ? end - begin : 0);
  };
  std::size_t from = 0;     // first character of the current line
  std::size_t lastEnd = 0;  // just after the last word that still fits
  std::size_t pos = 0;
  do {
    while (pos < n && text[pos] == ' ') ++pos;
    while (pos < n && text[pos] != ' ') ++pos;
    if (canvas.textWidth(slice(from, pos)) > available) {
      if (from == lastEnd) lastEnd = pos;  // a word wider than the line stands alone
      canvas.textOut(x0, y, slice(from, lastEnd));
      y += lineStep;
      from = lastEnd + 1;
      while (from < n && text[from] == ' ') ++from;
    }
    lastEnd = pos;
  } while (pos < n);
  canvas.textOut(x0, y, slice(from, n));
  canvas.moveTo(x0, y + lineStep);
}
