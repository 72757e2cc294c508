// The worksheet for the page's print view: the core's plan as JSON in page units, its pictures'
// records by number. The browser measures the page's texts in the fonts it will print.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "exercise/class_code.h"
#include "web_fonts.h"
#include "web_sheet.h"
#include "worksheet/sheet_code.h"
#include "worksheet/worksheet_plan.h"

extern "C" {
// Resolved by the WebAssembly host when the module is instantiated, so the page's script must
// supply a function under this module and name; change either string on both sides together.
__attribute__((import_module("tarvenkolm"), import_name("font_ascent"))) double jsFontAscent(
    int family, int pixels);
}

namespace {

// Measures the exercises' text as the page's pictures do.
class WebRecorder : public PictureRecorder {
 public:
  WebRecorder(int width, int height) : PictureRecorder(width, height) {}

 protected:
  // The recorder's font height is first turned into a pixel size by webFont, so widths belong to
  // the same font whose height measureHeight reports.
  int measureWidth(const std::string& text) override {
    const WebFamily family = webFamily(fontName());
    return webTextWidth(family, webFont(family, fontHeight()).pixels, text);
  }
  // The text is ignored: the height is the font's own, so an empty text is as high as any other.
  int measureHeight(const std::string&) override {
    return webFont(webFamily(fontName()), fontHeight()).height;
  }
};

// The page's texts are all sans; bold is the browser's, which leaves ascent and the regular
// texts' widths as measured here.
class WebPageMetrics : public worksheet::PageMetrics {
 public:
  std::unique_ptr<PictureRecorder> picture(int width, int height) override {
    return std::make_unique<WebRecorder>(width, height);
  }
  // Here pixelSize is passed on as it is, without the height lookup that WebRecorder makes.
  double ascent(const worksheet::PageFont& font) override {
    return jsFontAscent(static_cast<int>(webFamily(font.name)), font.pixelSize);
  }
  double advance(const worksheet::PageFont& font, const std::string& text) override {
    return webTextAdvance(webFamily(font.name), font.pixelSize, text);
  }
};

// The recordings of the last webSheetPlan call. A recording's position is the index written into
// the JSON, so entries may only be appended while a plan is being written.
std::vector<CanvasRecording> drawings;

// Rounds to three decimals, so 12.34567 is written as 12.346.
void appendNumber(std::string& out, double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.3f", value);
  out += buffer;
}

// Writes a quoted JSON string. Bytes from 0x80 up pass through unchanged, so UTF-8 text stays
// UTF-8.
void appendString(std::string& out, const std::string& text) {
  out += '"';
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
      out += buffer;
    } else {
      out += c;
    }
  }
  out += '"';
}

// Visitor that appends one plan item as a JSON object. An item type that none of the overloads
// accepts fails to compile at std::visit.
struct ItemJson {
  std::string& out;
  void operator()(const worksheet::PlanText& t) const {
    out += R"({"type":"text","text":)";
    appendString(out, t.text);
    out += R"(,"family":)";
    out += std::to_string(static_cast<int>(webFamily(t.font.name)));
    out += R"(,"pixels":)";
    out += std::to_string(t.font.pixelSize);
    out += t.font.bold ? R"(,"bold":true,"x":)" : R"(,"bold":false,"x":)";
    appendNumber(out, t.x);
    out += R"(,"baseline":)";
    appendNumber(out, t.baseline);
    out += t.align == worksheet::Align::centre ? R"(,"centre":true})" : R"(,"centre":false})";
  }
  void operator()(const worksheet::PlanLine& l) const {
    out += R"({"type":"line","x1":)";
    appendNumber(out, l.x1);
    out += R"(,"y1":)";
    appendNumber(out, l.y1);
    out += R"(,"x2":)";
    appendNumber(out, l.x2);
    out += R"(,"y2":)";
    appendNumber(out, l.y2);
    out += R"(,"width":)";
    appendNumber(out, l.width);
    out += '}';
  }
  void operator()(const worksheet::PlanDrawing& d) const {
    out += R"({"type":"drawing","index":)";
    // The size is read before push_back, so it is the position the recording is about to take: 0
    // for the first drawing.
    out += std::to_string(drawings.size());
    drawings.push_back(d.recording);
    out += R"(,"x":)";
    appendNumber(out, d.x);
    out += R"(,"y":)";
    appendNumber(out, d.y);
    out += R"(,"scale":)";
    appendNumber(out, d.scale);
    out += R"(,"width":)";
    appendNumber(out, d.width);
    out += R"(,"height":)";
    appendNumber(out, d.height);
    out += '}';
  }
};

}  // namespace

std::string webSheetCode(KindSet kinds, std::uint64_t random) {
  return classCodeText(worksheet::newSheetCode(kinds, random));
}

std::string webSheetPlan(const std::string& codeText, int count) {
  // Cleared before the input is checked, so after a refused code or count webSheetDrawing returns
  // null for every index.
  drawings.clear();
  const std::optional<ClassCode> code = readClassCode(normalizedClassCodeInput(codeText));
  if (!code || count < 1 || count > 200) return {};
  WebPageMetrics metrics;
  const worksheet::WorksheetPlan plan = worksheet::planWorksheet(*code, count, metrics);
  std::string out = R"({"code":)";
  appendString(out, plan.code);
  out += R"(,"keyFirstPage":)";
  out += std::to_string(plan.keyFirstPage);
  out += R"(,"pages":[)";
  // Each page becomes an array of its items, and a page without items becomes []. Drawing indices
  // run on from page to page, because the vector is emptied only once per plan.
  for (std::size_t p = 0; p < plan.pages.size(); ++p) {
    if (p > 0) out += ',';
    out += '[';
    bool first = true;
    for (const worksheet::PlanItem& item : plan.pages[p].items) {
      if (!first) out += ',';
      first = false;
      std::visit(ItemJson{out}, item);
    }
    out += ']';
  }
  out += "]}";
  return out;
}

// The pointer leads into the vector, so it must not be used after the next webSheetPlan call,
// which clears the recordings.
const CanvasRecording* webSheetDrawing(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= drawings.size()) return nullptr;
  return &drawings[static_cast<std::size_t>(index)];
}
