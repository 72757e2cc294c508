/*
 * Finds a font by trying the last one asked for, then the map. Text widths live inside their
 * font's entry and go when it goes; they are keyed by the original text but measured as shown.
 */
#include "font_cache.h"

#include "symbol_font.h"

FontCache::Entry& FontCache::resolve(const std::string& name, int height) {
  if (last_ && lastHeight_ == height && lastName_ == name) return *last_;
  // Bounds for odd markup that asks for many sizes or texts; ordinary use stays far below.
  constexpr std::size_t kMaxFonts = 64;
  // This frees the entry last_ points to, so last_ must be set again below.
  if (fonts_.size() >= kMaxFonts) fonts_.clear();
  lastName_ = name;
  lastHeight_ = height;
  auto [entry, added] = fonts_.try_emplace({name, height});
  if (added) {
    const CanvasFont resolved = canvasFont(name, height);
    entry->second.symbol = isSymbolFontName(name);
    entry->second.font = resolved.font;
    entry->second.cell = resolved.cell;
  }
  // Map entries stay put when others are added, so the pointer holds until a clear.
  last_ = &entry->second;
  return *last_;
}

int FontCache::width(Entry& entry, const std::string& text) {
  if (const auto known = entry.widths.find(text); known != entry.widths.end()) return known->second;
  constexpr std::size_t kMaxWidths = 256;
  // With 256 widths kept, the next new text empties the table first.
  if (entry.widths.size() >= kMaxWidths) entry.widths.clear();
  const int width = advanceWidth(entry.font, shownText(entry, text));
  entry.widths.emplace(text, width);
  return width;
}

QString FontCache::shownText(const Entry& entry, const std::string& text) {
  const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  return entry.symbol ? toSymbolText(qtext) : qtext;
}
