#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPainter>
#include <QPointF>
#include <QString>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

// Texts shaped once per font and kept as glyph runs, then drawn from those. Drawing a string
// shapes it anew every time (and resolves a font made for the purpose), which cost as much as
// putting its glyphs on the picture; the pictures of a kind share most of their texts (tick
// labels, the letters and signs of formulas).
class GlyphRuns {
 public:
  class Font {
   public:
    explicit Font(QFont font) : font_(std::move(font)) {}
    // Draws 'text' with its baseline starting at 'baseline', as QPainter::drawText would.
    void draw(QPainter& painter, QPointF baseline, const QString& text);

   private:
    struct Shaped {
      QList<QGlyphRun> runs;
      qreal ascent = 0;
    };
    QFont font_;
    std::unordered_map<QString, Shaped> texts_;
  };

  // The font kept under 'key', which must name one font (family, style and size); 'make'
  // gives it the first time.
  template <typename Make>
  Font& font(const std::string& key, Make make) {
    if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
    // A bound for odd markup that asks for many sizes; ordinary use stays far below.
    constexpr std::size_t kMaxFonts = 64;
    if (fonts_.size() >= kMaxFonts) fonts_.clear();
    return fonts_.try_emplace(key, make()).first->second;
  }

 private:
  std::map<std::string, Font> fonts_;
};
