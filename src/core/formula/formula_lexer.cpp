/*
 * Cuts UTF-8 markup into tokens: a run of digits, a run of letters, a backslash command or pair,
 * or one other character alone. nextToken starts from the character that nextChar has read ahead
 * and stops with the first character of the following token in the look-ahead. Characters are held
 * as views into the markup, so the markup must outlive the lexer.
 */
#include "formula/formula_lexer.h"

namespace {

constexpr std::string_view kBackslash = "\\";

bool isContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// Decodes the code point at the start of text; a byte that does not begin a well-formed
// sequence (overlong forms and surrogates included) is one character of its own.
MarkupChar decodeAt(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  // One byte long, so that the lexer still advances and tries again at the very next byte.
  MarkupChar invalid{text.substr(0, 1), MarkupChar::kInvalidByte};
  if (lead < 0x80) return {text.substr(0, 1), lead};

  std::size_t length = 0;
  char32_t code = 0;
  // Limits for the second byte only; some lead bytes narrow them to keep out overlong forms,
  // surrogates and codes above 0x10FFFF.
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    code = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    code = lead & 0x0F;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    code = lead & 0x07;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return invalid;
  }
  // Must come before the reads below, which would otherwise run past the end of a cut-off
  // sequence.
  if (text.size() < length) return invalid;
  if (byte(1) < low || byte(1) > high) return invalid;
  for (std::size_t i = 1; i < length; ++i) {
    if (!isContinuation(byte(i))) return invalid;
    // Each further byte adds six bits: C3 A4 starts with 3 and becomes 3 * 64 + 0x24 = 0xE4, "ä".
    code = (code << 6) | (byte(i) & 0x3F);
  }
  return {text.substr(0, length), code};
}

}  // namespace

bool MarkupChar::isLetter() const {
  if ((code >= U'A' && code <= U'Z') || (code >= U'a' && code <= U'z')) return true;
  switch (code) {
    case U'Ä':
    case U'Ö':
    case U'Ü':
    case U'ß':
    case U'ä':
    case U'ö':
    case U'ü':
      return true;
    default:
      return false;
  }
}

void FormulaLexer::nextChar() {
  if (next_ >= markup_.size()) {
    // nextToken pairs this backslash with the next one, which gives the end token; next_ stays
    // put, so this repeats on every further call.
    lookahead_ = {kBackslash, U'\\'};
    pastEnd_ = true;
    return;
  }
  lookahead_ = decodeAt(markup_.substr(next_));
  next_ += lookahead_.bytes.size();
}

void FormulaLexer::appendLookahead() {
  token_.append(lookahead_.bytes);
  nextChar();
}

void FormulaLexer::nextToken() {
  token_.assign(lookahead_.bytes);
  tokenStart_ = lookahead_;
  if (tokenStart_.is('\\')) {
    nextChar();
    if (lookahead_.isLetter()) {
      while (lookahead_.isLetter()) appendLookahead();
    } else {
      appendLookahead();  // "\(", "\)", "\\", or any other backslash pair
    }
  } else if (tokenStart_.isDigit()) {
    nextChar();
    while (lookahead_.isDigit()) appendLookahead();
  } else if (tokenStart_.isLetter()) {
    nextChar();
    while (lookahead_.isLetter()) appendLookahead();
  } else {
    nextChar();
  }
}
