#include "exercise/class_code.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "worksheet/sheet_code.h"

namespace {

std::vector<ClassCode> sampleCodes() {
  std::vector<ClassCode> codes = {
      {kAllKinds, 0},    {kAllKinds, kClassCodeSeedLimit - 1},
      {kindBit(1), 0},   {kindBit(14), kClassCodeSeedLimit - 1},
      {kindMask(6), 42}, {KindSet(kindMask(1) | kindMask(7)), 987654321},
  };
  // Every single kind and a spread of seeds, so every character position takes many values.
  for (int kind = 1; kind <= kKindCount; ++kind)
    codes.push_back(
        {kindBit(kind), static_cast<std::uint64_t>(kind) * 76'543'211 % kClassCodeSeedLimit});
  for (std::uint64_t i = 0; i < 100; ++i)
    codes.push_back({static_cast<KindSet>(((i * 2654435761u) & kAllKinds) | kindBit(1 + i % 14)),
                     i * 10'737'419 + 1});
  return codes;
}

bool isGrouped(const std::string& text) {
  if (text.size() != 12 || text[4] != '-' || text[9] != '-') return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i == 4 || i == 9) continue;
    if (kClassCodeAlphabet.find(text[i]) == std::string_view::npos) return false;
  }
  return true;
}

TEST(ClassCode, AlphabetHasNoLookAlikes) {
  EXPECT_EQ(kClassCodeAlphabet.size(), 31u);
  EXPECT_EQ(std::set<char>(kClassCodeAlphabet.begin(), kClassCodeAlphabet.end()).size(), 31u);
  for (const char lookAlike : std::string_view("0O1IL"))
    EXPECT_EQ(kClassCodeAlphabet.find(lookAlike), std::string_view::npos) << lookAlike;
}

TEST(ClassCode, TextReadsBackToKindsAndSeed) {
  std::set<std::string> texts;
  for (const ClassCode& code : sampleCodes()) {
    const std::string text = classCodeText(code);
    SCOPED_TRACE(text);
    EXPECT_TRUE(isGrouped(text));
    EXPECT_EQ(readClassCode(text), code);
    texts.insert(text);
  }
  EXPECT_EQ(texts.size(), sampleCodes().size()) << "two runs share a code";
}

TEST(ClassCode, ReadsAnyCaseWithOrWithoutGroups) {
  const ClassCode code{KindSet(kindMask(2) | kindMask(5)), 123456};
  const std::string text = classCodeText(code);
  std::string lower = text;
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string plain;
  for (const char c : text)
    if (c != '-') plain += c;
  const std::string spaced = plain.substr(0, 4) + " " + plain.substr(4, 4) + " " + plain.substr(8);
  for (const std::string& typed : {lower, plain, spaced, "-" + text + "-"}) {
    SCOPED_TRACE(typed);
    EXPECT_EQ(readClassCode(typed), code);
  }
}

// Codes as they come from a mail, a chat or a word processor: read as the code they show.
TEST(ClassCode, ReadsPastedCodesAsTheyShow) {
  const ClassCode code{kindMask(6), 4711};
  const std::string text = classCodeText(code);
  const std::string first = text.substr(0, 4), second = text.substr(5, 4), last = text.substr(10);
  const std::pair<const char*, const char*> joins[] = {
      {"-", "\u2013"},       // en dash
      {"\u2010", "\u2010"},  // hyphen
      {"\u2212", "-"},       // minus sign
      {"\u2011", "\u2012"},  // non-breaking hyphen, figure dash
      {"\u2014", "\uFF0D"},  // em dash, full-width hyphen-minus
      {"\u00A0", "\u202F"},  // no-break blanks
      {"\t", " "},
  };
  for (const auto& [one, two] : joins) {
    const std::string pasted = first + one + second + two + last;
    SCOPED_TRACE(pasted);
    EXPECT_EQ(readClassCode(pasted), code);
  }
  for (const std::string& pasted : {text + "\n", text + "\r\n", "\t" + text + "\t", text + "\u00A0",
                                    "\u00A0" + text, " " + text + " \n"}) {
    SCOPED_TRACE(pasted);
    EXPECT_EQ(readClassCode(pasted), code);
  }
}

TEST(ClassCode, NormalisingTouchesOnlyBlanksAndDashes) {
  const std::pair<std::string, std::string> cases[] = {
      {"ABCD\u2013EFGH\u2212JK", "ABCD-EFGH-JK"},
      {"AB\u00A0CD\tEF\r\n", "AB CD EF  "},
      {"\u00E4\u2019x_", "\u00E4\u2019x_"},  // what is no blank or dash stays, to be refused
      {"", ""},
  };
  for (const auto& [typed, normal] : cases) EXPECT_EQ(normalizedClassCodeInput(typed), normal);
  // A look-alike of a letter is no hyphen: a Cyrillic A is still refused.
  const std::string good = classCodeText({kindBit(3), 2});
  EXPECT_FALSE(readClassCode("\u0410" + good.substr(1)));
}

TEST(ClassCode, NeighbouringSeedsLookUnrelated) {
  // Stirred: seeds 1 and 2 differ in more than the last characters.
  const std::string one = classCodeText({kAllKinds, 1});
  const std::string two = classCodeText({kAllKinds, 2});
  EXPECT_NE(one.substr(0, 4), two.substr(0, 4));
}

TEST(ClassCode, RefusesEveryTypoAndEverySwapOfNeighbours) {
  for (const ClassCode& code : sampleCodes()) {
    std::string plain;
    for (const char c : classCodeText(code))
      if (c != '-') plain += c;
    SCOPED_TRACE(plain);
    for (std::size_t at = 0; at < plain.size(); ++at) {
      for (const char other : kClassCodeAlphabet) {
        if (other == plain[at]) continue;
        std::string typo = plain;
        typo[at] = other;
        EXPECT_FALSE(readClassCode(typo)) << typo;
      }
      if (at + 1 < plain.size() && plain[at] != plain[at + 1]) {
        std::string swapped = plain;
        std::swap(swapped[at], swapped[at + 1]);
        EXPECT_FALSE(readClassCode(swapped)) << swapped;
      }
    }
  }
}

// Codes printed before the arithmetic became the same on every machine name other exercises
// now: they are refused by name. Their typos and a code of today are not of another version.
TEST(ClassCode, RefusesCodesOfTheFirstVersionByName) {
  for (const std::string old : {"8VWK-CRZ2-4R", "CXW5-RCXA-89"}) {
    EXPECT_FALSE(readClassCode(old)) << old;
    EXPECT_TRUE(isClassCodeOfOtherVersion(old)) << old;
  }
  EXPECT_EQ(classCodeText({kAllKinds, 7}), "8VWK-CRZ2-4N");
  EXPECT_FALSE(isClassCodeOfOtherVersion("8VWK-CRZ2-4N"));
  EXPECT_FALSE(isClassCodeOfOtherVersion("8VWK-CRZ2-4P"));
  EXPECT_FALSE(isClassCodeOfOtherVersion("8VWK-CRZ2"));
}

TEST(ClassCode, RefusesWhatIsNoCode) {
  const std::string good = classCodeText({kAllKinds, 7});
  const std::string cases[] = {
      "",
      "----",
      good.substr(0, 11),    // a character missing
      good + "2",            // one too many
      "0" + good.substr(1),  // look-alikes are not in the alphabet
      "O" + good.substr(1),
      good.substr(0, 3) + "1" + good.substr(4),
      good.substr(0, 3) + "l" + good.substr(4),
      good.substr(0, 5) + "_" + good.substr(6),
      good.substr(0, 4) + "\xc3\xa4" + good.substr(5),
  };
  for (const std::string& text : cases) EXPECT_FALSE(readClassCode(text)) << text;
  // Nine Zs stand for a number above 2^44: no check character makes that a code.
  for (const char check : kClassCodeAlphabet)
    EXPECT_FALSE(readClassCode(std::string("ZZZZZZZZZ") + check)) << check;
}

// Any shell's random number names a seed the code can hold, and every such seed is reachable.
TEST(ClassCode, NewSheetCodeTakesTheKindsAndASeedInRange) {
  const struct {
    std::uint64_t random;
    std::uint64_t seed;
  } cases[] = {
      {0, 0},
      {(std::uint64_t{1} << 30) - 1, (std::uint64_t{1} << 30) - 1},
      {std::uint64_t{1} << 30, 0},
      {(std::uint64_t{5} << 30) + 17, 17},
      {~std::uint64_t{0}, (std::uint64_t{1} << 30) - 1},
  };
  for (const auto& c : cases) {
    const ClassCode code = worksheet::newSheetCode(KindSet{0b1010}, c.random);
    EXPECT_EQ(code.kinds, KindSet{0b1010}) << c.random;
    EXPECT_EQ(code.seed, c.seed) << c.random;
    // The code's text gives the same code back.
    const std::optional<ClassCode> read = readClassCode(classCodeText(code));
    ASSERT_TRUE(read) << c.random;
    EXPECT_EQ(read->seed, c.seed);
  }
}

}  // namespace
