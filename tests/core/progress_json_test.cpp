/*
 * Tests the JSON form of a progress record in both directions. Records are written and read back,
 * a text laid out differently is read, and a table of faulty texts is matched with the status each
 * must give. The statuses separate Damaged, for text that breaks the form or contradicts itself,
 * from Newer, for a format number above the known one. A text that is not Ok must leave the record
 * empty.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progress/day_text.h"
#include "progress/progress_json.h"

namespace {

using Status = ProgressParse::Status;
const Day kToday = dayOf(2026, 12, 15);

ProgressRecord sampleRecord() {
  ProgressRecord record;
  // Wrong at i = 1, 5 and 9, so kind 4 gets ten right and three wrong. Thirteen checks are more
  // than the ten recent results a record keeps, so the round trip also covers counts larger than
  // the list.
  for (int i = 0; i < 13; ++i) recordFirstCheck(record, 4, i % 4 != 1, kToday - 20 + i);
  recordFirstCheck(record, 14, false, kToday);
  return record;
}

TEST(ProgressJson, WrittenAndReadBackTheSame) {
  const ProgressRecord record = sampleRecord();
  const ProgressParse back = parseProgress(progressToJson(record));
  ASSERT_EQ(back.status, Status::Ok);
  EXPECT_EQ(back.record, record);
  // A record without results still has a valid text that reads as Ok, whereas an empty text is
  // Damaged.
  const ProgressParse none = parseProgress(progressToJson(ProgressRecord{}));
  EXPECT_EQ(none.status, Status::Ok);
  EXPECT_TRUE(none.record.empty());
}

TEST(ProgressJson, TheFileAsAnotherShellWouldWriteIt) {
  // Any order of keys, any blanks, unknown keys beside known ones.
  const ProgressParse parse = parseProgress(R"({ "kinds" : [ { "recent":
      [{"right":false,"day":"2026-12-01"},{"day":"2026-12-14","right":true}],
      "last":"2026-12-14", "wrong":1, "right":2, "kind":7, "note": null } ],
    "format":1 })");
  ASSERT_EQ(parse.status, Status::Ok);
  const KindProgress& k = parse.record.of(7);
  // Three checks are counted but only two are listed: the totals may exceed the recent results,
  // and they are taken from the text, not recounted from the list.
  EXPECT_EQ(k.right, 2);
  EXPECT_EQ(k.wrong, 1);
  EXPECT_EQ(k.lastPractised, dayOf(2026, 12, 14));
  EXPECT_EQ(k.recent,
            (std::vector<FirstCheck>{{dayOf(2026, 12, 1), false}, {dayOf(2026, 12, 14), true}}));
}

TEST(ProgressJson, WhatIsNotReadAndWhy) {
  const std::string good = progressToJson(sampleRecord());
  // K and R are placeholders. They are the only capitals in the template, so find() in entry()
  // hits them and not a key such as "kind" or "right".
  const std::string kind =
      R"({"format":1,"kinds":[{"kind":K,"right":1,"wrong":0,"last":"2026-12-15","recent":R}]})";
  auto entry = [&](const std::string& k, const std::string& r) {
    std::string text = kind;
    text.replace(text.find('K'), 1, k);
    text.replace(text.find('R'), 1, r);
    return text;
  };
  const std::string oneRight = R"([{"day":"2026-12-15","right":true}])";
  // The count stays at 11 right for every n, so neither ten nor eleven listed results exceed it
  // and the length of the list alone decides the status.
  auto rightRun = [](int n) {
    std::string text = R"({"format":1,"kinds":[{"kind":1,"right":11,"wrong":0,)"
                       R"("last":"2026-12-15","recent":[)";
    for (int i = 0; i < n; ++i)
      text += std::string(i ? "," : "") + R"({"day":"2026-12-15","right":true})";
    return text + "]}]}";
  };
  struct Case {
    const char* name;
    std::string text;
    Status expected;
  };
  // Most rows break one rule in an otherwise good text. "More recent than counted" lists one wrong
  // result where "wrong" is 0, so right and wrong are compared separately, not just their sum. In
  // "newer format" the kinds are a string, yet the answer is Newer: the format number decides
  // before the rest is judged. The binary row passes its length, as a plain literal would end at
  // the first zero byte. The huge count has twenty digits and is beyond 64 bits, and the 100000
  // brackets must be refused without exhausting the stack.
  const std::vector<Case> cases = {
      {"empty", "", Status::Damaged},
      {"blanks only", " \n", Status::Damaged},
      {"cut off", good.substr(0, good.size() / 2), Status::Damaged},
      {"cut off in a string", good.substr(0, good.find("2026") + 2), Status::Damaged},
      {"garbage after", good + "x", Status::Damaged},
      {"not an object", "[1]", Status::Damaged},
      {"binary", std::string("\0\x01\xff", 3), Status::Damaged},
      {"no format", R"({"kinds":[]})", Status::Damaged},
      {"format zero", R"({"format":0,"kinds":[]})", Status::Damaged},
      {"format as text", R"({"format":"1","kinds":[]})", Status::Damaged},
      {"newer format", R"({"format":2,"kinds":"whatever"})", Status::Newer},
      {"newer, other shape", R"({"format":7})", Status::Newer},
      {"no kinds", R"({"format":1})", Status::Damaged},
      {"kind out of range", entry("15", oneRight), Status::Damaged},
      {"kind zero", entry("0", oneRight), Status::Damaged},
      {"kind as fraction", entry("1.5", oneRight), Status::Damaged},
      {"no recent results", entry("1", "[]"), Status::Damaged},
      {"more recent than counted", entry("1", R"([{"day":"2026-12-15","right":false}])"),
       Status::Damaged},
      {"ten recent", rightRun(10), Status::Ok},
      {"eleven recent", rightRun(11), Status::Damaged},
      {"no such day", entry("1", R"([{"day":"2026-02-30","right":true}])"), Status::Damaged},
      {"right as number", entry("1", R"([{"day":"2026-12-15","right":1}])"), Status::Damaged},
      {"kind twice",
       R"({"format":1,"kinds":[{"kind":2,"right":1,"wrong":0,"last":"2026-12-15","recent":)" +
           oneRight + R"(},{"kind":2,"right":1,"wrong":0,"last":"2026-12-15","recent":)" +
           oneRight + "}]}",
       Status::Damaged},
      {"key twice", R"({"format":1,"format":1,"kinds":[]})", Status::Damaged},
      {"negative count", R"({"format":1,"kinds":[{"kind":1,"right":-1,"wrong":2}]})",
       Status::Damaged},
      {"huge count",
       R"({"format":1,"kinds":[{"kind":1,"right":99999999999999999999,"wrong":0,)"
       R"("last":"2026-12-15","recent":[{"day":"2026-12-15","right":true}]}]})",
       Status::Damaged},
      {"deeply nested", std::string(100000, '['), Status::Damaged},
      {"good one", entry("1", oneRight), Status::Ok},
  };
  for (const Case& c : cases) {
    const ProgressParse parse = parseProgress(c.text);
    EXPECT_EQ(parse.status, c.expected) << c.name;
    // What was read before the fault must not leak out: a caller gets the whole record or an empty
    // one.
    if (parse.status != Status::Ok) {
      EXPECT_TRUE(parse.record.empty()) << c.name;
    }
  }
}

}  // namespace
