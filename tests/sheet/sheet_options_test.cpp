#include "sheet_options.h"

#include <gtest/gtest.h>

namespace {

SheetArguments parse(const QStringList& arguments) {
  return parseSheetArguments(QStringList{"tarvenkolm-sheet"} + arguments);
}

struct GoodCase {
  QStringList arguments;
  KindSet kinds;
  int count;
  std::optional<std::uint64_t> seed;
};

TEST(SheetOptions, ReadsGoodArguments) {
  const GoodCase cases[] = {
      {{}, kAllKinds, 10, std::nullopt},
      {{"--kinds", "1,4,14"}, KindSet(kindBit(1) | kindBit(4) | kindBit(14)), 10, std::nullopt},
      {{"--kinds", "7,7"}, kindBit(7), 10, std::nullopt},
      {{"--types", "1,6"}, KindSet(kindMask(1) | kindMask(6)), 10, std::nullopt},
      {{"--types=7"}, kindBit(14), 10, std::nullopt},
      {{"--types", "1,2,3,4,5,6,7"}, kAllKinds, 10, std::nullopt},
      {{"--count", "1"}, kAllKinds, 1, std::nullopt},
      {{"--count=1000000"}, kAllKinds, 1000000, std::nullopt},
      {{"--seed", "0"}, kAllKinds, 10, 0},
      {{"--seed", "18446744073709551615"}, kAllKinds, 10, 18446744073709551615ull},
      {{"--format", "jsonl", "--count", "3", "--seed", "42", "--kinds", "2"}, kindBit(2), 3, 42},
  };
  for (const GoodCase& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const SheetArguments result = parse(c.arguments);
    ASSERT_EQ(result.outcome, SheetArguments::Outcome::Run) << result.message.toStdString();
    EXPECT_EQ(result.options.kinds, c.kinds);
    EXPECT_EQ(result.options.count, c.count);
    EXPECT_EQ(result.options.seed, c.seed);
  }
}

TEST(SheetOptions, HelpWinsAndNamesEveryOption) {
  for (const QStringList& arguments : {QStringList{"--help"}, QStringList{"-h", "--count", "0"}}) {
    const SheetArguments result = parse(arguments);
    ASSERT_EQ(result.outcome, SheetArguments::Outcome::Help);
    for (const char* option : {"--kinds", "--types", "--count", "--seed", "--format"})
      EXPECT_TRUE(result.message.contains(QLatin1String(option))) << option;
  }
}

}  // namespace
