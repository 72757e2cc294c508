// The byte form of a recording. Numbers are LEB128 varints, signed ones zigzag-coded first;
// colours are three bytes r, g, b; texts are a varint length and their UTF-8 bytes.
//
//   "TKR1", width, height, then per step:
//   head byte: kind (bits 0-1: line, rectangle, arc, text), then what follows it:
//     bit 2 pen width, bit 3 pen colour, bit 4 brush colour, bit 5 font name and height,
//     bit 6 a line that starts where the line before it ended (its start is left out);
//   the changed state in that order; the coordinates (line 4 or 2, rectangle 4, arc 8, text 2);
//   a text step's text.
// The state before the first step is that of a default CanvasOp; the first step never continues.
#include <cstddef>

#include "platform/canvas_recording.h"

namespace {

constexpr std::uint8_t kPenWidth = 1 << 2;
constexpr std::uint8_t kPenColor = 1 << 3;
constexpr std::uint8_t kBrushColor = 1 << 4;
constexpr std::uint8_t kFont = 1 << 5;
constexpr std::uint8_t kContinues = 1 << 6;
constexpr std::uint8_t kMagic[] = {'T', 'K', 'R', '1'};

int coordinateCount(CanvasOp::Kind kind) {
  switch (kind) {
    case CanvasOp::Kind::line:
    case CanvasOp::Kind::rectangle:
      return 4;
    case CanvasOp::Kind::arc:
      return 8;
    case CanvasOp::Kind::text:
      return 2;
  }
  return 0;
}

class Writer {
 public:
  void byte(std::uint8_t b) { out.push_back(b); }
  void unsignedNumber(std::uint64_t v) {
    while (v >= 0x80) {
      byte(static_cast<std::uint8_t>(v | 0x80));
      v >>= 7;
    }
    byte(static_cast<std::uint8_t>(v));
  }
  void number(std::int64_t v) {
    unsignedNumber((static_cast<std::uint64_t>(v) << 1) ^ static_cast<std::uint64_t>(v >> 63));
  }
  void color(Color c) {
    byte(c.r);
    byte(c.g);
    byte(c.b);
  }
  void text(const std::string& s) {
    unsignedNumber(s.size());
    out.insert(out.end(), s.begin(), s.end());
  }
  std::vector<std::uint8_t> out;
};

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  bool done() const { return at_ == bytes_.size(); }
  bool byte(std::uint8_t& b) {
    if (at_ >= bytes_.size()) return false;
    b = bytes_[at_++];
    return true;
  }
  bool unsignedNumber(std::uint64_t& v) {
    v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      std::uint8_t b = 0;
      if (!byte(b)) return false;
      v |= static_cast<std::uint64_t>(b & 0x7F) << shift;
      if ((b & 0x80) == 0) return true;
    }
    return false;
  }
  // Only values an int holds: anything else was not written by toBytes.
  bool number(int& v) {
    std::uint64_t u = 0;
    if (!unsignedNumber(u)) return false;
    const auto s = static_cast<std::int64_t>((u >> 1) ^ (~(u & 1) + 1));
    if (s < INT32_MIN || s > INT32_MAX) return false;
    v = static_cast<int>(s);
    return true;
  }
  bool color(Color& c) { return byte(c.r) && byte(c.g) && byte(c.b); }
  bool text(std::string& s) {
    std::uint64_t length = 0;
    if (!unsignedNumber(length) || length > bytes_.size() - at_) return false;
    const auto* first = bytes_.data() + at_;
    s.assign(first, first + length);
    at_ += static_cast<std::size_t>(length);
    return true;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
};

}  // namespace

std::vector<std::uint8_t> CanvasRecording::toBytes() const {
  Writer w;
  for (std::uint8_t b : kMagic) w.byte(b);
  w.number(width_);
  w.number(height_);
  CanvasOp state;
  for (const CanvasOp& op : ops_) {
    const bool continues = &op != &ops_.front() && op.kind == CanvasOp::Kind::line &&
                           state.kind == CanvasOp::Kind::line && op.at[0] == state.at[2] &&
                           op.at[1] == state.at[3];
    std::uint8_t head = static_cast<std::uint8_t>(op.kind);
    if (op.penWidth != state.penWidth) head |= kPenWidth;
    if (op.penColor != state.penColor) head |= kPenColor;
    if (op.brushColor != state.brushColor) head |= kBrushColor;
    if (op.fontName != state.fontName || op.fontHeight != state.fontHeight) head |= kFont;
    if (continues) head |= kContinues;
    w.byte(head);
    if (head & kPenWidth) w.number(op.penWidth);
    if (head & kPenColor) w.color(op.penColor);
    if (head & kBrushColor) w.color(op.brushColor);
    if (head & kFont) {
      w.text(op.fontName);
      w.number(op.fontHeight);
    }
    for (int i = continues ? 2 : 0; i < coordinateCount(op.kind); ++i)
      w.number(op.at[static_cast<std::size_t>(i)]);
    if (op.kind == CanvasOp::Kind::text) w.text(op.text);
    state = op;
  }
  return std::move(w.out);
}

std::optional<CanvasRecording> CanvasRecording::fromBytes(std::span<const std::uint8_t> bytes) {
  Reader r(bytes);
  for (std::uint8_t expected : kMagic) {
    std::uint8_t b = 0;
    if (!r.byte(b) || b != expected) return std::nullopt;
  }
  int width = 0, height = 0;
  if (!r.number(width) || !r.number(height) || width < 0 || height < 0) return std::nullopt;
  CanvasRecording recording(width, height);
  CanvasOp state;
  bool first = true;
  while (!r.done()) {
    std::uint8_t head = 0;
    if (!r.byte(head) || (head & 0x80) != 0) return std::nullopt;
    CanvasOp op = state;
    op.kind = static_cast<CanvasOp::Kind>(head & 3);
    op.text.clear();
    const bool continues = (head & kContinues) != 0;
    if (continues &&
        (first || op.kind != CanvasOp::Kind::line || state.kind != CanvasOp::Kind::line))
      return std::nullopt;
    if ((head & kPenWidth) && !r.number(op.penWidth)) return std::nullopt;
    if ((head & kPenColor) && !r.color(op.penColor)) return std::nullopt;
    if ((head & kBrushColor) && !r.color(op.brushColor)) return std::nullopt;
    if ((head & kFont) && !(r.text(op.fontName) && r.number(op.fontHeight))) return std::nullopt;
    op.at = {};
    if (continues) op.at = {state.at[2], state.at[3]};
    for (int i = continues ? 2 : 0; i < coordinateCount(op.kind); ++i)
      if (!r.number(op.at[static_cast<std::size_t>(i)])) return std::nullopt;
    if (op.kind == CanvasOp::Kind::text && !r.text(op.text)) return std::nullopt;
    recording.add(op);
    state = std::move(op);
    first = false;
  }
  return recording;
}
