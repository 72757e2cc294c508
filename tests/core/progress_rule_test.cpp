/*
 * Tests how first checks are gathered into a record, how mastery is judged from them, and how days
 * are written and read as text. Results go in through recordFirstCheck, which keeps totals, the
 * last ten results and the latest day. The mastery rule then looks at the last five results and at
 * the days since the latest. Today is always passed in, so no test depends on the clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "progress/day_text.h"
#include "progress/mastery.h"
#include "progress/progress_record.h"

namespace {

const Day kToday = dayOf(2026, 12, 15);

// Results as text, oldest first: '+' right, '-' wrong; all on 'day'.
KindProgress kindWith(const std::string& results, Day day) {
  // The loop runs in text order, so the last character is the latest result. An empty text records
  // nothing and gives the untouched entry of a new record.
  ProgressRecord record;
  for (char c : results) recordFirstCheck(record, 5, c == '+', day);
  return record.of(5);
}

struct RuleCase {
  const char* name;
  const char* results;
  int daysAgo;
  Mastery expected;
};

TEST(MasteryRule, TableOfCases) {
  // Secure takes four right among the last five and practice at most thirty days ago. "+++++--"
  // ends in "+++--", only three right, so it is in progress; "-----++++" ends in "-++++" and is
  // secure. Four results are enough if all are right.
  const std::vector<RuleCase> cases = {
      {"nothing yet", "", 0, Mastery::New},
      {"one right", "+", 0, Mastery::InProgress},
      {"three right", "+++", 0, Mastery::InProgress},
      {"four of four right", "++++", 0, Mastery::Secure},
      {"four of the last five", "+-+++", 0, Mastery::Secure},
      {"wrong last, still four of five", "++++-", 0, Mastery::Secure},
      {"three of the last five", "+--+++", 0, Mastery::InProgress},
      {"only the last five count", "-----++++", 0, Mastery::Secure},
      {"an old run of rights does not", "+++++--", 0, Mastery::InProgress},
      {"two wrong among the last five", "++++++-+-", 0, Mastery::InProgress},
      {"thirty days ago still secure", "+++++", 30, Mastery::Secure},
      {"thirty-one days ago no longer", "+++++", 31, Mastery::InProgress},
      {"all wrong", "-----", 0, Mastery::InProgress},
  };
  for (const RuleCase& c : cases)
    EXPECT_EQ(mastery(kindWith(c.results, kToday - c.daysAgo), kToday), c.expected) << c.name;
}

TEST(MasteryRule, StatesInWords) {
  EXPECT_EQ(masteryWord(Mastery::Secure), "sicher");
  EXPECT_EQ(masteryWord(Mastery::InProgress), "in Arbeit");
  EXPECT_EQ(masteryWord(Mastery::New), "neu");
}

TEST(ProgressRecord, KeepsCountsTheLastTenAndTheDay) {
  ProgressRecord record;
  // Wrong at i = 0, 3, 6 and 9, which makes four wrong and eight right. The list keeps i = 2 to
  // 11, so it starts at kToday - 10, while the totals still count all twelve.
  for (int i = 0; i < 12; ++i) recordFirstCheck(record, 14, i % 3 != 0, kToday - 12 + i);
  const KindProgress& k = record.of(14);
  EXPECT_EQ(k.right, 8);
  EXPECT_EQ(k.wrong, 4);
  ASSERT_EQ(k.recent.size(), 10u);
  // The two oldest went; the rest in order, each with its day.
  EXPECT_EQ(k.recent.front(), (FirstCheck{kToday - 10, true}));
  EXPECT_EQ(k.recent.back(), (FirstCheck{kToday - 1, true}));
  EXPECT_EQ(k.lastPractised, kToday - 1);
  for (int kind = 1; kind < 14; ++kind) EXPECT_EQ(record.of(kind).tried(), 0) << kind;
}

TEST(ProgressRecord, IgnoresKindsOutsideTheTableAndAClockSetBack) {
  ProgressRecord record;
  // Kinds run from 1 to 14; 0 and 15 are the nearest numbers outside and leave no trace.
  recordFirstCheck(record, 0, true, kToday);
  recordFirstCheck(record, 15, true, kToday);
  EXPECT_TRUE(record.empty());
  recordFirstCheck(record, 1, true, kToday);
  // The earlier date must not pull lastPractised back, or the kind would seem longer unpractised
  // than it is.
  recordFirstCheck(record, 1, false, kToday - 3);
  EXPECT_EQ(record.of(1).lastPractised, kToday);
}

TEST(DayText, BothFormsAndWhatIsNoDay) {
  EXPECT_EQ(dayOf(1970, 1, 1), 0);
  EXPECT_EQ(isoDayText(kToday), "2026-12-15");
  EXPECT_EQ(germanDayText(dayOf(2027, 3, 4)), "04.03.2027");
  EXPECT_EQ(parseIsoDay("2024-02-29"), dayOf(2024, 2, 29));
  // The form is strict: "2026-1-015" has the right length but a misplaced dash, "+026-12-15" has a
  // sign where a digit belongs, and 2023 has no 29 February.
  for (const char* bad : {"2023-02-29", "2026-13-01", "2026-1-015", "26-12-15", "2026-12-1x",
                          "+026-12-15", "2026/12/15", ""})
    EXPECT_FALSE(parseIsoDay(bad).has_value()) << bad;
}

}  // namespace
