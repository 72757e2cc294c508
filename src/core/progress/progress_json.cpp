/*
 * Writes the record as JSON and reads it back, all or nothing. parseProgress() has readJson()
 * build the value tree, checks the format number first, then passes each entry to readKind(),
 * which fills the one shared result with the help of count(), day() and firstCheck(). The first
 * entry that fails drops the whole result, so a half-filled record never gets out. Keys that are
 * not looked up are ignored.
 */
#include "progress/progress_json.h"

#include <algorithm>

#include "progress/day_text.h"
#include "progress/json_reader.h"

namespace {

// Far above anything a pupil reaches, low enough that no sum overflows.
constexpr std::int64_t kMaxCount = 1'000'000'000;

// A missing key, another type, a negative or a too large number all give no value. Right and wrong
// at their limits sum to 2,000,000,000, which still fits the 32 bits of tried().
std::optional<std::int64_t> count(const JsonObject& object, std::string_view key) {
  const auto it = object.find(key);
  if (it == object.end()) return std::nullopt;
  const std::int64_t* value = it->second.integer();
  if (!value || *value < 0 || *value > kMaxCount) return std::nullopt;
  return *value;
}

std::optional<Day> day(const JsonObject& object, std::string_view key) {
  const auto it = object.find(key);
  if (it == object.end() || !it->second.string()) return std::nullopt;
  return parseIsoDay(*it->second.string());
}

std::optional<FirstCheck> firstCheck(const JsonValue& value) {
  const JsonObject* object = value.object();
  if (!object) return std::nullopt;
  const auto when = day(*object, "day");
  const auto right = object->find("right");
  if (!when || right == object->end() || !right->second.boolean()) return std::nullopt;
  return FirstCheck{*when, *right->second.boolean()};
}

// One kind's entry; false leaves the whole file unread.
bool readKind(const JsonValue& value, ProgressRecord& record) {
  const JsonObject* object = value.object();
  if (!object) return false;
  const auto kind = count(*object, "kind");
  const auto right = count(*object, "right");
  const auto wrong = count(*object, "wrong");
  const auto last = day(*object, "last");
  const auto recentIt = object->find("recent");
  // The range check must come before record.of(), which throws for a kind outside the array, and
  // before the narrowing cast to int.
  if (!kind || *kind < 1 || *kind > kKindCount || !right || !wrong || !last ||
      recentIt == object->end() || !recentIt->second.array())
    return false;
  KindProgress& entry = record.of(static_cast<int>(*kind));
  // Works as a duplicate test because an entry with both counts 0 is refused below, so every kind
  // already read has tried() above 0.
  if (entry.tried() > 0) return false;  // the same kind twice
  entry.right = static_cast<std::int32_t>(*right);
  entry.wrong = static_cast<std::int32_t>(*wrong);
  entry.lastPractised = *last;
  const JsonArray& recent = *recentIt->second.array();
  if (recent.size() > KindProgress::kRecentCount) return false;
  for (const JsonValue& item : recent) {
    const auto check = firstCheck(item);
    if (!check) return false;
    entry.recent.push_back(*check);
  }
  // The last results are some of those counted, and a kind listed has been tried.
  const auto rightRecent = std::count_if(entry.recent.begin(), entry.recent.end(),
                                         [](const FirstCheck& f) { return f.right; });
  const auto wrongRecent = static_cast<std::int64_t>(entry.recent.size()) - rightRecent;
  // With right 3 and wrong 1, a recent list holding two wrong checks contradicts the totals and is
  // refused.
  return entry.tried() > 0 && !entry.recent.empty() && rightRecent <= entry.right &&
         wrongRecent <= entry.wrong;
}

}  // namespace

std::string progressToJson(const ProgressRecord& record) {
  std::string out = "{\"format\": " + std::to_string(kProgressFormat) + ", \"kinds\": [";
  bool first = true;
  for (int kind = 1; kind <= kKindCount; ++kind) {
    const KindProgress& k = record.of(kind);
    // readKind() refuses a kind with no checks, so writing one would make the whole text
    // unreadable.
    if (k.tried() == 0) continue;
    out += first ? "\n  " : ",\n  ";
    first = false;
    out += "{\"kind\": " + std::to_string(kind) + ", \"right\": " + std::to_string(k.right) +
           ", \"wrong\": " + std::to_string(k.wrong) + ", \"last\": \"" +
           isoDayText(k.lastPractised) + "\", \"recent\": [";
    for (std::size_t i = 0; i < k.recent.size(); ++i) {
      if (i > 0) out += ", ";
      out += "{\"day\": \"" + isoDayText(k.recent[i].day) +
             "\", \"right\": " + (k.recent[i].right ? "true" : "false") + "}";
    }
    out += "]}";
  }
  // Without a tried kind the brackets close on the same line, {"format": 1, "kinds": []}, which
  // reads back as an empty record.
  out += first ? "]}\n" : "\n]}\n";
  return out;
}

ProgressParse parseProgress(std::string_view text) {
  const auto document = readJson(text);
  const JsonObject* top = document ? document->object() : nullptr;
  if (!top) return {};
  const auto format = top->find("format");
  // The default result is Damaged with an empty record; a format below 1 or not a whole number
  // ends here.
  if (format == top->end() || !format->second.integer() || *format->second.integer() < 1) return {};
  // A later program may have changed any of the rest: its file is not read, only kept.
  if (*format->second.integer() > kProgressFormat)
    return {.status = ProgressParse::Status::Newer, .record = {}};
  const auto kinds = top->find("kinds");
  if (kinds == top->end() || !kinds->second.array()) return {};
  ProgressParse result{.status = ProgressParse::Status::Ok, .record = {}};
  for (const JsonValue& kind : *kinds->second.array())
    if (!readKind(kind, result.record)) return {};
  return result;
}
