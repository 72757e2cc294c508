/*
 * Pins down which typed answers are read as numbers, which are refused, and how near a number must
 * come to the expected one. Tables of texts run through parseAnswer, each checked for both its
 * result and the value it leaves. judgeAnswer is then tested on whole answers, where unreadable
 * input must stay distinct from an accepted one, and isClose on numbers alone.
 */
#include "exercise/answer_check.h"
#include "numbers/real.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// For a text that must fail, value is not compared; the 0 in those rows is only a filler.
struct ParseCase {
  std::string text;
  bool ok;
  double value;
  // Keeps test output short: a text over 40 characters is shown by its first and last eight and
  // its length.
  friend void PrintTo(const ParseCase& c, std::ostream* os) {
    if (c.text.size() <= 40)
      *os << '"' << c.text << '"';
    else
      *os << '"' << c.text.substr(0, 8) << "..." << c.text.substr(c.text.size() - 8) << "\" ("
          << c.text.size() << " characters)";
  }
};

class ParseAnswerTest : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseAnswerTest, ReadsOrFailsLeavingValueAlone) {
  const auto& c = GetParam();
  // A start value that no row expects, so a failed parse that still wrote to it would be noticed.
  double value = 12345;
  EXPECT_EQ(parseAnswer(c.text, value), c.ok);
  EXPECT_DOUBLE_EQ(value, c.ok ? c.value : 12345);
}

// A blank is accepted before a number but not after it, on either side of the slash: "3/ 4" gives
// 0.75 while "3 /4" fails. In the long rows digits and exponent are weighed together: a 1 with 400
// zeros and e-390 is 10^400 · 10^-390 = 1e10, although the digits alone would exceed a double. The
// row with "1\0" passes its length of 2, as the string would otherwise end at the zero byte.
INSTANTIATE_TEST_SUITE_P(
    TypedForms, ParseAnswerTest,
    testing::Values(
        ParseCase{"0,5", true, 0.5}, ParseCase{"0.5", true, 0.5}, ParseCase{"1/2", true, 0.5},
        ParseCase{"1,0/2", true, 0.5}, ParseCase{" 0,5", true, 0.5},
        ParseCase{"0,5 ", false, 0},  // a trailing blank fails
        ParseCase{"3/ 4", true, 0.75},
        ParseCase{"3 / 4", false, 0},  // the numerator keeps its blank
        ParseCase{"3 /4", false, 0}, ParseCase{"1/0", false, 0}, ParseCase{"1/-0", false, 0},
        ParseCase{"0/5", true, 0}, ParseCase{"1/2/3", false, 0}, ParseCase{"2e1", true, 20},
        ParseCase{"2E-1", true, 0.2}, ParseCase{"1,5,0", false, 0},
        ParseCase{"1,5.0", false, 0},  // the comma became the point: a second point
        ParseCase{"- 2", false, 0}, ParseCase{"-2", true, -2}, ParseCase{"+2", true, 2},
        ParseCase{"", false, 0}, ParseCase{"   ", false, 0}, ParseCase{"-", false, 0},
        ParseCase{",5", true, 0.5}, ParseCase{"5,", true, 5}, ParseCase{".5e1", true, 5},
        ParseCase{"-1/2", true, -0.5}, ParseCase{"3/2", true, 1.5}, ParseCase{"1e", false, 0},
        ParseCase{"abc", false, 0}, ParseCase{"½", false, 0}, ParseCase{"٣", false, 0},
        ParseCase{"1e999", false, 0}, ParseCase{"1e-999", true, 0},
        // Beyond the range the number's size decides, not the sign of its exponent: tiny reads
        // as zero, huge is unreadable.
        ParseCase{"0," + std::string(400, '0') + "1", true, 0},
        ParseCase{"-0," + std::string(400, '0') + "1e50", true, 0},
        ParseCase{"1" + std::string(400, '0') + "e-1", false, 0},
        ParseCase{"1" + std::string(400, '0') + "e-390", true, 1e10},
        ParseCase{std::string("1\0", 2), false, 0}, ParseCase{"\xff\xfe", false, 0}));

// A number needs a digit before or after its separator: without one, a box holding only
// punctuation would be a right answer wherever 0 is expected.
INSTANTIATE_TEST_SUITE_P(NoDigit, ParseAnswerTest,
                         testing::Values(ParseCase{",", false, 0}, ParseCase{".", false, 0},
                                         ParseCase{"e5", false, 0}, ParseCase{"-,", false, 0},
                                         ParseCase{"+.e7", false, 0}, ParseCase{",/1", false, 0},
                                         ParseCase{"1/.", false, 0}, ParseCase{" ,", false, 0},
                                         ParseCase{",e0", false, 0}, ParseCase{"-,0", true, 0},
                                         ParseCase{"0,/1", true, 0}));

// Zero-width characters change nothing on screen and are left out; direction controls can show
// "5,0" as "0,5", so a text holding one is not read at all.
INSTANTIATE_TEST_SUITE_P(
    FormatCharacters, ParseAnswerTest,
    testing::Values(ParseCase{"0,\u200B5", true, 0.5}, ParseCase{"\uFEFF0,5", true, 0.5},
                    ParseCase{"0,5\u200D", true, 0.5}, ParseCase{"1\u2060/2", true, 0.5},
                    ParseCase{"\u200B", false, 0}, ParseCase{"\u200B,", false, 0},
                    ParseCase{"0,5 \u200B", false, 0},  // still a trailing blank
                    ParseCase{"\u202E5,0", false, 0}, ParseCase{"\u202E5,0\u202C", false, 0},
                    ParseCase{"0,5\u200E", false, 0}, ParseCase{"\u200F-2", false, 0},
                    ParseCase{"\u2066"
                              "0,5\u2069",
                              false, 0},
                    ParseCase{"\u202D2", false, 0},
                    ParseCase{"1/\u2067"
                              "2",
                              false, 0},
                    ParseCase{"\u061C"
                              "3",
                              false, 0}));

// An expected 0 is the telling case: punctuation misread as zero would be accepted here. The two
// accepted answers make sure that the stricter reading still takes a real zero with a bare
// separator or a zero-width character.
TEST(JudgeAnswer, PunctuationAloneIsNoZero) {
  for (const char* typed : {",", ".", "-,", "e5", "+.e7", ",/1"})
    EXPECT_EQ(judgeAnswer(typed, "0"), AnswerResult::Unreadable) << typed;
  EXPECT_EQ(judgeAnswer("0,", "0"), AnswerResult::Accepted);
  EXPECT_EQ(judgeAnswer("\u200B0", "0"), AnswerResult::Accepted);
  // Shown as "0,5", stored as "5,0": neither 5 nor 0,5 may come of it.
  EXPECT_EQ(judgeAnswer("\u202E5,0", "5"), AnswerResult::Unreadable);
  // 0,5 is what the screen would show for this text, so it is tried as the expected answer as
  // well.
  EXPECT_EQ(judgeAnswer("\u202E5,0", "0,5"), AnswerResult::Unreadable);
}

// Ten thousand characters must neither overflow nor lose the value: 0,555… comes to 5/9, and
// leading zeros before a 7 still leave 7.
TEST(ParseAnswer, LongPastesAreReadOrRejectedWithoutHarm) {
  double value = 0;
  EXPECT_FALSE(parseAnswer(std::string(10000, 'x'), value));
  EXPECT_FALSE(parseAnswer(std::string(10000, '/'), value));
  EXPECT_TRUE(parseAnswer("0," + std::string(10000, '5'), value));
  EXPECT_NEAR(value, 5.0 / 9, 1e-15);
  EXPECT_TRUE(parseAnswer(std::string(10000, '0') + "7", value));
  EXPECT_EQ(value, 7);
}

// One comparison; the order of the two numbers matters, since the error is measured against
// answer.
struct CloseCase {
  Real answer;
  Real expected;
  bool close;
};

// The difference is divided by the answer, not by the expected value, so the limit is lopsided:
// for 100, the answer 100.1 gives 0.1/100.1 = 0.000999 and passes, while 99.9 gives 0.1/99.9 =
// 0.001001 and fails. Around 2, 2.002 and 1.998 behave the same way. When either number is zero,
// only another zero is close, whatever its sign.
TEST(IsClose, RelativeErrorAgainstTheAnswerStrictlyBelowOnePerMille) {
  const CloseCase cases[] = {
      {100.1L, 100, true},  // 0.000999 of the answer
      {99.9L, 100, false},  // 0.001001
      {2.002L, 2, true},   {1.998L, 2, false},     {0, 0, true},         {-0.0L, 0, true},
      {0.0001L, 0, false}, {0, 0.0000001L, false}, {-0.5L, -0.5L, true}, {0.5L, -0.5L, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(isClose(c.answer, c.expected), c.close)
        << static_cast<double>(c.answer) << " vs " << static_cast<double>(c.expected);
}

}  // namespace
