/*
 * Turns a formula tree into one line of plain text. Each element writes itself through writeLinear
 * and passes its parts back to writeOperand, which adds brackets where the flat text would
 * otherwise change its meaning. formulaLinearText runs the whole path from markup to text and
 * tidies the blanks last.
 */
#include "formula/linear_text.h"

#include <array>
#include <string_view>

#include "formula/formula_elements.h"
#include "formula/parse_formula.h"

namespace {

std::string_view trimBlanks(std::string_view text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Signs that join or change operands; an operand holding one of them needs brackets.
// The middle dot, the root sign and the integral sign.
constexpr std::array<std::string_view, 3> kOperatorSigns = {"\xC2\xB7", "\xE2\x88\x9A",
                                                            "\xE2\x88\xAB"};

// Letters, digits, comma and point keep "3,14" bare, while the plus in "x+1" or a blank asks for
// brackets. Bytes above ASCII pass here, so umlauts and Greek letters stay bare, and the operator
// signs among them are searched for separately.
bool isOneUnit(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    const bool ascii = byte < 0x80;
    const bool alnum = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    if (ascii && !alnum && c != ',' && c != '.') return false;
  }
  for (const auto sign : kOperatorSigns)
    if (text.find(sign) != std::string_view::npos) return false;
  return true;
}

// The bracket must be the only element: "(a)(b)" also starts and ends with brackets but is not one
// unit.
bool isBracket(const TFormelelement* chain) {
  return chain && !chain->next && dynamic_cast<const Tparanthesis*>(chain);
}

}  // namespace

std::string linearText(const TFormelelement* chain) {
  std::string out;
  if (chain) chain->writeLinear(out);
  return out;
}

std::string trimmedLinearText(const TFormelelement* chain) {
  // Copied into a string because trimBlanks returns a view into a temporary.
  return std::string(trimBlanks(linearText(chain)));
}

void writeOperand(std::string& out, const TFormelelement* chain) {
  const std::string text = trimmedLinearText(chain);
  if (text.empty()) return;
  if (isBracket(chain) || isOneUnit(text)) {
    out += text;
  } else {
    out += '(';
    out += text;
    out += ')';
  }
}

std::string formulaLinearText(const std::string& markup) {
  // Kept in a named string, since the loop below reads it through a view.
  const std::string raw = linearText(parseFormula(markup).get());
  std::string out;
  out.reserve(raw.size());
  // A blank is dropped when the last character written is one too; going byte by byte is fine, as
  // no byte of a longer UTF-8 sequence equals a blank.
  for (const char c : trimBlanks(raw))
    if (c != ' ' || out.empty() || out.back() != ' ') out += c;
  return out;
}

// Splits the code into groups of six bits, highest first: 0xB7 gives 0xC0 | 2 and 0x80 | 0x37, the
// bytes C2 B7.
void appendUtf8(std::string& out, char32_t code) {
  const auto put = [&](char32_t bits) { out += static_cast<char>(bits); };
  if (code < 0x80) {
    put(code);
  } else if (code < 0x800) {
    put(0xC0 | (code >> 6));
    put(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    put(0xE0 | (code >> 12));
    put(0x80 | ((code >> 6) & 0x3F));
    put(0x80 | (code & 0x3F));
  } else {
    put(0xF0 | (code >> 18));
    put(0x80 | ((code >> 12) & 0x3F));
    put(0x80 | ((code >> 6) & 0x3F));
    put(0x80 | (code & 0x3F));
  }
}
