#pragma once

#include <QFont>
#include <QString>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "font_mapping.h"

// Canvas fonts resolved to Qt fonts, with the widths of the texts measured in them. Resolving a
// font and shaping a text are the dear parts of measuring, and formulas switch between a few
// fonts and measure the same short texts over and over: both are kept. Every canvas that
// measures text (drawing or only recording) goes through this, so their layouts agree.
class FontCache {
 public:
  struct Entry {
    bool symbol = false;
    QFont font;
    CellMetrics cell;
    std::unordered_map<std::string, int> widths;
  };

  // The entry for a canvas font name and pixel height; it stays valid until the next call with
  // another font.
  Entry& resolve(const std::string& name, int height);
  // Advance width of a text in whole pixels, in the font of 'entry'.
  static int width(Entry& entry, const std::string& text);
  // The text as the font shows it (the symbol font recodes Latin letters).
  static QString shownText(const Entry& entry, const std::string& text);

 private:
  std::map<std::pair<std::string, int>, Entry> fonts_;
  Entry* last_ = nullptr;  // the entry asked for last, while the same font is asked for again
  std::string lastName_;
  int lastHeight_ = 0;
};
