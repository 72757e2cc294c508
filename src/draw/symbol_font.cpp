#include "symbol_font.h"

#include "formula/symbol_glyphs.h"

namespace {

constexpr char16_t kIntegralTopCode = 243;     // 'ó' in Latin-1
constexpr char16_t kIntegralBottomCode = 245;  // 'õ' in Latin-1

char16_t toSymbol(char16_t c) {
  if (c < 128) return static_cast<char16_t>(symbolFontLetter(c));
  if (c == kIntegralTopCode) return u'\u2320';
  if (c == kIntegralBottomCode) return u'\u2321';
  return c;
}

}  // namespace

QString toSymbolText(const QString& text) {
  QString result = text;
  // Every code that changes lies in the Basic Multilingual Plane, so working on UTF-16 units
  // leaves surrogate pairs untouched.
  for (QChar& c : result) c = QChar(toSymbol(c.unicode()));
  return result;
}
