#include "glyph_runs.h"

#include <QTextLayout>
#include <QTextLine>
#include <QTextOption>

void GlyphRuns::Font::draw(QPainter& painter, QPointF baseline, const QString& text) {
  auto shaped = texts_.find(text);
  if (shaped == texts_.end()) {
    // A bound for odd markup with endless different texts.
    constexpr std::size_t kMaxTexts = 512;
    if (texts_.size() >= kMaxTexts) texts_.clear();
    QTextLayout layout(text, font_);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    shaped = texts_.emplace(text, Shaped{layout.glyphRuns(), line.ascent()}).first;
  }
  // The runs are placed with the line's top at the origin.
  const QPointF origin(baseline.x(), baseline.y() - shaped->second.ascent);
  for (const QGlyphRun& run : shaped->second.runs) painter.drawGlyphRun(origin, run);
}
