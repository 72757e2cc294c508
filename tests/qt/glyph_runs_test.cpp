// Texts drawn from kept glyph runs look exactly as QPainter::drawText draws them, also the
// second time, in another font of the same family and with characters from a fallback font.
#include "glyph_runs.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "font_mapping.h"

namespace {

QImage blank() {
  QImage image(240, 60, QImage::Format_RGB32);
  image.fill(Qt::white);
  return image;
}

TEST(GlyphRunsTest, DrawsWhatDrawTextDraws) {
  GlyphRuns runs;
  const QString texts[] = {"-6", "y = 2,5 · 1,5^x", "Zeit in Tagen:", "ü € √ ≈ ∞", "x"};
  for (const char* name : {"Arial", "symbol"}) {
    for (int height : {16, 32}) {
      const QFont font = canvasFont(name, height).font;
      const std::string key = std::string(name) + std::to_string(height);
      for (const QString& text : texts) {
        for (int round = 0; round < 2; ++round) {  // shaped, then kept
          QImage expected = blank(), drawn = blank();
          const QPointF baseline(3.0, 40.0);
          {
            QPainter painter(&expected);
            painter.setFont(font);
            painter.drawText(baseline, text);
          }
          {
            QPainter painter(&drawn);
            runs.font(key, [&] { return GlyphRuns::Font(font); }).draw(painter, baseline, text);
          }
          EXPECT_EQ(drawn, expected) << name << " " << height << " '" << text.toStdString() << "'";
        }
      }
    }
  }
}

}  // namespace
