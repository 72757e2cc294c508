/*
 * Recursive descent over one string view: document() starts next(0), which looks at one character
 * and hands over to object(), array(), string(), number() or a fixed word. They share the position
 * at_, which only moves forward, so nothing is tried a second time: a failure travels straight up
 * as an empty optional and the whole text is refused.
 */
#include "progress/json_reader.h"

#include <charconv>

namespace {

// Bounds the recursion, whatever the text: the outermost value has depth 0, a value at depth 8 is
// still read, one at depth 9 is refused.
constexpr int kMaxDepth = 8;

class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  std::optional<JsonValue> document() {
    auto value = next(0);
    skipBlanks();
    // Anything but blanks after the value refuses the text, so "{} x" gives no value.
    if (!value || at_ != text_.size()) return std::nullopt;
    return value;
  }

 private:
  void skipBlanks() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\r' || text_[at_] == '\t'))
      ++at_;
  }

  bool take(char c) {
    skipBlanks();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }

  bool takeWord(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) return false;
    at_ += word.size();
    return true;
  }

  std::optional<JsonValue> next(int depth) {
    if (depth > kMaxDepth) return std::nullopt;
    skipBlanks();
    if (at_ >= text_.size()) return std::nullopt;
    const char c = text_[at_];
    if (c == '{') return object(depth);
    if (c == '[') return array(depth);
    if (c == '"') {
      auto s = string();
      if (!s) return std::nullopt;
      return JsonValue{std::move(*s)};
    }
    // The words need no check of what follows them: in "truex" the x is left over, and the caller
    // finds neither comma, closing bracket nor end.
    if (takeWord("true")) return JsonValue{true};
    if (takeWord("false")) return JsonValue{false};
    if (takeWord("null")) return JsonValue{nullptr};
    return number();
  }

  std::optional<std::string> string() {
    ++at_;  // the opening quote
    std::string out;
    while (at_ < text_.size()) {
      const char c = text_[at_++];
      if (c == '"') return out;
      // Compared unsigned: where char is signed, the bytes of an umlaut are negative and would be
      // refused as control characters.
      if (static_cast<unsigned char>(c) < 0x20) return std::nullopt;
      if (c == '\\') {
        if (at_ >= text_.size() || (text_[at_] != '"' && text_[at_] != '\\')) return std::nullopt;
        out += text_[at_++];
      } else {
        out += c;
      }
    }
    return std::nullopt;  // cut off inside the string
  }

  std::optional<JsonValue> number() {
    std::int64_t value = 0;
    const char* first = text_.data() + at_;
    const char* last = text_.data() + text_.size();
    const auto [end, error] = std::from_chars(first, last, value);
    // Digits beyond the range of int64 set error too, so a huge number is refused, not clipped.
    if (error != std::errc{} || end == first) return std::nullopt;
    // A fraction or exponent is no whole number.
    if (end != last && (*end == '.' || *end == 'e' || *end == 'E')) return std::nullopt;
    at_ += static_cast<std::size_t>(end - first);
    return JsonValue{value};
  }

  std::optional<JsonValue> array(int depth) {
    ++at_;
    JsonArray items;
    if (take(']')) return JsonValue{std::move(items)};
    do {
      // After a comma a value must follow: in "[1,]" next() meets the bracket, number() finds no
      // digits and the array is refused.
      auto item = next(depth + 1);
      if (!item) return std::nullopt;
      items.push_back(std::move(*item));
    } while (take(','));
    if (!take(']')) return std::nullopt;
    return JsonValue{std::move(items)};
  }

  std::optional<JsonValue> object(int depth) {
    ++at_;
    JsonObject members;
    if (take('}')) return JsonValue{std::move(members)};
    do {
      skipBlanks();
      if (at_ >= text_.size() || text_[at_] != '"') return std::nullopt;
      auto key = string();
      if (!key || !take(':')) return std::nullopt;
      auto value = next(depth + 1);
      // A key twice is ambiguous: not a file of ours.
      if (!value || !members.emplace(std::move(*key), std::move(*value)).second)
        return std::nullopt;
    } while (take(','));
    if (!take('}')) return std::nullopt;
    return JsonValue{std::move(members)};
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

}  // namespace

std::optional<JsonValue> readJson(std::string_view text) {
  return Reader(text).document();
}
