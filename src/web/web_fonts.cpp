#include "web_fonts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>

#include "formula/symbol_glyphs.h"
#include "platform/text_cell.h"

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

// The browser's metrics of a family at a pixel size, kept: the same few sizes come again.
FontExtent extentOf(WebFamily family, int pixels) {
  static std::map<std::pair<int, int>, FontExtent> cache;
  const auto key = std::make_pair(static_cast<int>(family), pixels);
  if (auto found = cache.find(key); found != cache.end()) return found->second;
  const FontExtent extent{jsFontAscent(static_cast<int>(family), pixels),
                          jsFontDescent(static_cast<int>(family), pixels)};
  cache.emplace(key, extent);
  return extent;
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
  const SizedCell sized =
      sizedCell(height, [family](int pixels) { return extentOf(family, pixels); });
  return {sized.pixels, sized.cell.ascent, sized.cell.height};
}

int webTextWidth(WebFamily family, int pixels, const std::string& text) {
  return shownTextWidth(family, pixels, shownText(family, text));
}

int shownTextWidth(WebFamily family, int pixels, const std::string& shown) {
  if (shown.empty()) return 0;
  // The same texts come with every exercise (labels, units, the axes' numbers), each measured
  // for the layout and again for its cell; asking the page means a call out of the module. Kept
  // small and emptied when full: an exercise brings a few dozen texts, and the page's memory
  // must not grow with the number of exercises.
  static std::unordered_map<std::string, int> widths;
  std::string key = std::to_string(static_cast<int>(family) * 100000 + pixels);
  key += '|';
  key += shown;
  if (auto found = widths.find(key); found != widths.end()) return found->second;
  const int width = static_cast<int>(std::lround(jsTextAdvance(
      static_cast<int>(family), pixels, shown.data(), static_cast<int>(shown.size()))));
  if (widths.size() >= 512) widths.clear();
  widths.emplace(std::move(key), width);
  return width;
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
