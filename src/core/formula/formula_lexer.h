#pragma once

#include <string>
#include <string_view>

// One character of the markup: one UTF-8 code point, or a single byte that does not start a
// valid UTF-8 sequence (such a byte is never a letter).
struct MarkupChar {
  static constexpr char32_t kInvalidByte = 0xFFFFFFFF;

  std::string_view bytes;
  char32_t code = kInvalidByte;

  bool is(char c) const { return code == static_cast<unsigned char>(c); }
  bool isLetter() const;
  bool isDigit() const { return code >= U'0' && code <= U'9'; }
};

// Splits formula markup into tokens with one character of look-ahead. Past the end of the
// markup the look-ahead is a backslash for ever, so the end reads as the row separator "\\".
class FormulaLexer {
 public:
  // The look-ahead is not read yet: call nextChar, then nextToken.
  explicit FormulaLexer(std::string_view markup) : markup_(markup) {}

  void nextChar();
  void nextToken();
  // Ignores the rest of the markup after the look-ahead character already read.
  void skipToEnd() { next_ = markup_.size(); }

  const std::string& token() const { return token_; }
  const MarkupChar& tokenStart() const { return tokenStart_; }
  // True once the look-ahead lies past the end: nothing but end tokens follow the current one.
  bool pastEnd() const { return pastEnd_; }

 private:
  void appendLookahead();

  std::string_view markup_;
  std::size_t next_ = 0;  // byte offset of the character after the look-ahead
  MarkupChar lookahead_;
  bool pastEnd_ = false;
  std::string token_;
  MarkupChar tokenStart_;
};
