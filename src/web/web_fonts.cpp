#include "web_fonts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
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
// A character's advance at a pixel size.
__attribute__((import_module("tarvenkolm"), import_name("glyph_advance"))) double jsGlyphAdvance(
    int family, int pixels, std::uint32_t character);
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

// Advances are asked for at a size where both engines give them finely enough.
constexpr int kLargePixels = 4096;

// Asked once per character and family: a font has a few hundred, and a text is added up in the
// module without a call out of it.
double largeAdvance(WebFamily family, char32_t character) {
  static std::unordered_map<char32_t, double> advances[2];
  auto& known = advances[static_cast<int>(family)];
  if (auto found = known.find(character); found != known.end()) return found->second;
  const double advance = jsGlyphAdvance(static_cast<int>(family), kLargePixels, character);
  known.emplace(character, advance);
  return advance;
}

// The next character of UTF-8 text; a byte that starts no character stands for U+FFFD.
char32_t nextCharacter(const std::string& text, std::size_t& i) {
  const auto byte = static_cast<unsigned char>(text[i++]);
  const int more = byte < 0x80 ? 0 : byte >= 0xF0 ? 3 : byte >= 0xE0 ? 2 : byte >= 0xC0 ? 1 : -1;
  if (more < 0) return U'\uFFFD';
  char32_t c = more == 0 ? byte : byte & (0x3F >> more);
  for (int k = 0; k < more; ++k) {
    if (i >= text.size() || (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) return U'\uFFFD';
    c = (c << 6) | (static_cast<unsigned char>(text[i++]) & 0x3F);
  }
  return c;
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
  return static_cast<int>(std::lround(webTextAdvance(family, pixels, shown)));
}

double webTextAdvance(WebFamily family, int pixels, const std::string& shown) {
  // The desktop's font engine adds up each glyph's advance cut to 1/64 pixel; added up the same
  // way, a text is exactly as wide here, and lines break after the same words. Read at the large
  // size and scaled: Firefox gives widths only to 1/60 pixel, which cut to 1/64 would make every
  // fourth advance differ.
  double width = 0;
  for (std::size_t i = 0; i < shown.size();) {
    const double large = largeAdvance(family, nextCharacter(shown, i));
    width += std::floor(large / double{kLargePixels} * pixels * 64) / 64;
  }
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
