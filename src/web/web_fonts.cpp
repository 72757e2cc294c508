#include "web_fonts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>

#include "formula/symbol_glyphs.h"

// Answered by the page from the browser's metrics of the fonts it ships.
extern "C" {
__attribute__((import_module("tarvenkolm"), import_name("font_ascent"))) double jsFontAscent(
    int family, int pixels);
__attribute__((import_module("tarvenkolm"), import_name("font_descent"))) double jsFontDescent(
    int family, int pixels);
__attribute__((import_module("tarvenkolm"), import_name("text_advance"))) double jsTextAdvance(
    int family, int pixels, const char* text, int length);
}

namespace {

struct Cell {
  int ascent;
  int height;
};

// Whole pixels as a classic text cell has them: the total rounded, the baseline low enough that
// the tallest letters fit above it.
Cell cellOf(WebFamily family, int pixels) {
  static std::map<std::pair<int, int>, Cell> cache;
  const auto key = std::make_pair(static_cast<int>(family), pixels);
  if (auto found = cache.find(key); found != cache.end()) return found->second;
  const double ascent = jsFontAscent(static_cast<int>(family), pixels);
  const double descent = jsFontDescent(static_cast<int>(family), pixels);
  const int height = static_cast<int>(std::lround(ascent + descent));
  const Cell cell{std::min(height, static_cast<int>(std::ceil(ascent))), height};
  cache.emplace(key, cell);
  return cell;
}

int pixelsForCellHeight(WebFamily family, int cellHeight) {
  constexpr int kReference = 1000;
  const double perPixel = (jsFontAscent(static_cast<int>(family), kReference) +
                           jsFontDescent(static_cast<int>(family), kReference)) /
                          kReference;
  const int estimate = static_cast<int>(std::lround(cellHeight / perPixel));
  int best = std::max(1, estimate - 1);
  int bestError = std::abs(cellOf(family, best).height - cellHeight);
  for (int pixels = best + 1; pixels <= estimate + 1; ++pixels) {
    const int error = std::abs(cellOf(family, pixels).height - cellHeight);
    if (error < bestError) {
      best = pixels;
      bestError = error;
    }
  }
  return best;
}

void appendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

WebFamily webFamily(const std::string& fontName) {
  std::string lower = fontName;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower == "symbol" ? WebFamily::Symbol : WebFamily::Sans;
}

WebFont webFont(WebFamily family, int height) {
  if (height <= 0) {
    // Height 0 (a script nested very deep) gives the smallest font rather than a default size.
    const int pixels = std::max(1, -height);
    const Cell cell = cellOf(family, pixels);
    return {pixels, cell.ascent, cell.height};
  }
  const int pixels = pixelsForCellHeight(family, height);
  return {pixels, std::min(height, cellOf(family, pixels).ascent), height};
}

int webTextWidth(WebFamily family, int pixels, const std::string& text) {
  if (text.empty()) return 0;
  const std::string shown = shownText(family, text);
  return static_cast<int>(std::lround(jsTextAdvance(static_cast<int>(family), pixels, shown.data(),
                                                    static_cast<int>(shown.size()))));
}

std::string shownText(WebFamily family, const std::string& text) {
  if (family != WebFamily::Symbol) return text;
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == 0xC3 && i + 1 < text.size()) {
      const auto next = static_cast<unsigned char>(text[i + 1]);
      const char32_t latin1 = 0xC0u + (next & 0x3Fu);
      if (latin1 == 243 || latin1 == 245) {
        appendUtf8(out, latin1 == 243 ? U'\u2320' : U'\u2321');
        i += 2;
        continue;
      }
    }
    if (byte < 0x80) {
      appendUtf8(out, symbolFontLetter(byte));
      ++i;
      continue;
    }
    out += text[i++];
  }
  return out;
}
