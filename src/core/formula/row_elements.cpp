// Elements made of rows: the column of "\vec" and the integral of "\int".
#include <algorithm>
#include <cstdlib>

#include "formula/canvas_scopes.h"
#include "formula/formula_elements.h"
#include "formula/linear_text.h"
#include "formula/symbol_glyphs.h"

// The parameter hides the member and has been moved from by the time the sizes are needed, so they
// are read through this->rows; this relies on rows being declared before the other two members.
Tcolumn::Tcolumn(TFormellist rows)
    : rows(std::move(rows)),
      rowOffsets(this->rows.size()),
      rowCount(static_cast<int>(this->rows.size())) {}

void Tcolumn::measureOwn(Canvas& canvas) {
  std::vector<TExtent> m(rows.size());
  int total = 0;
  int widest = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    measureOrZero(canvas, rows[i].get(), m[i]);
    total += m[i].above + m[i].below;
    widest = std::max(widest, m[i].width);
  }
  above = total / 2;
  below = total / 2;
  width = widest;
  // Each offset is the row's baseline, stacked from the top edge down. Rows of 10 above and 4
  // below, then 8 and 2, make total 24: run starts at -12 and the baselines fall at -2 and 10.
  int run = -above;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    rowOffsets[i] = {(widest - m[i].width) / 2, run + m[i].above};
    run += m[i].above + m[i].below;
  }
}

void Tcolumn::drawOwn(Canvas& canvas, int x, int y) {
  for (std::size_t i = 0; i < rows.size(); ++i)
    drawIfPresent(canvas, rows[i].get(), x + rowOffsets[i].x, y + rowOffsets[i].y);
}

TOperatorExpression::TOperatorExpression(TFormellist rows)
    : rows(std::move(rows)),
      rowOffsets(this->rows.size()),
      rowCount(static_cast<int>(this->rows.size())) {}

void TOperatorExpression::measureOwn(Canvas& canvas) {
  std::vector<TExtent> m(rows.size());
  if (!rows.empty()) measureOrZero(canvas, rows[0].get(), m[0]);
  {
    // Only the limits are measured under ScriptSize, matching drawOwn; the block ends before
    // fontHeight is read, so h is taken outside that scope.
    ScriptSize script(canvas);
    for (std::size_t i = 1; i < rows.size(); ++i) measureOrZero(canvas, rows[i].get(), m[i]);
  }
  const int h = std::abs(canvas.fontHeight());
  int w = canvas.textWidth(kIntegralTop);
  above = h;
  below = h;
  if (rowCount > 1) {
    const TExtent& lower = m[1];
    below = std::max(lower.above + lower.below + h / 2, m[0].below);
    w = std::max(w, h / 2 + lower.width);
    // The lower limit's top edge sits h / 2 under the baseline. With h = 20 and a limit of 8 above
    // and 3 below, its baseline is at 18 and its bottom edge at 21, the value computed for below.
    rowOffsets[1] = {h / 2, h / 2 + lower.above};
  }
  if (rowCount > 2) {
    const TExtent& upper = m[2];
    above = std::max(upper.above + upper.below + h / 2, m[0].above);
    w = std::max(w, (3 * h) / 4 + upper.width);
    rowOffsets[2] = {(3 * h) / 4, -(h / 2) - upper.below};
  }
  const int integrandWidth = rows.empty() ? 0 : m[0].width;
  width = h / 3 + w + integrandWidth;
  // Set last because w must already include both limits: the integrand begins at h / 3 + w, clear
  // of the sign and its limits.
  if (!rows.empty()) rowOffsets[0] = {width - integrandWidth, 0};
}

void TOperatorExpression::drawOwn(Canvas& canvas, int x, int y) {
  const int h = std::abs(canvas.fontHeight());
  const int t = (h * 80) / 100;
  {
    SymbolFont symbol(canvas);
    canvas.textOut(x, y, kIntegralBottom);
    canvas.textOut(x, y - t, kIntegralTop);
  }
  if (rows.empty()) return;
  drawIfPresent(canvas, rows[0].get(), x + rowOffsets[0].x, y + rowOffsets[0].y);
  ScriptSize script(canvas);
  for (std::size_t i = 1; i < rows.size(); ++i)
    drawIfPresent(canvas, rows[i].get(), x + rowOffsets[i].x, y + rowOffsets[i].y);
}

// A column reads as its rows separated by semicolons, since the comma is the decimal sign.
void Tcolumn::writeLinearOwn(std::string& out) const {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) out += "; ";
    out += trimmedLinearText(rows[i].get());
  }
}

// "∫_a^b f": the limits as scripts of the sign, then the integrand.
void TOperatorExpression::writeLinearOwn(std::string& out) const {
  out += "\u222B";
  if (rows.size() > 1) {
    out += '_';
    writeOperand(out, rows[1].get());
  }
  if (rows.size() > 2) {
    out += '^';
    writeOperand(out, rows[2].get());
  }
  // Rows 1 and 2 are already written as limits; any row after them follows the integrand,
  // separated by a space.
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i == 1 || i == 2) continue;
    out += ' ';
    out += trimmedLinearText(rows[i].get());
  }
}
