// The expected values after "Lösung zeigen": always visible, never over a box, its mark or the
// image's edge, and read as a correction beside a wrong or empty box.
#include "helps/expected_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exercise/kinds.h"
#include "fake_host.h"

namespace {

constexpr int kImageWidth = 313;

bool overlaps(Rect a, Rect b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

TEST(ExpectedValues, EveryBoxOfEveryKindShowsItsValueInsideTheImage) {
  for (int kind = 1; kind <= kKindCount; ++kind) {
    int below = 0;
    for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
      SeededRandom random(seed * 13 + static_cast<std::uint64_t>(kind));
      FakeCanvas canvas;
      FakeHost host;
      auto problem = createProblem(kind, random);
      problem->display(canvas, host, 10, 10, kImageWidth - 10);
      for (const std::vector<std::string>& typed :
           {std::vector<std::string>(problem->answerValues.size(), ""), problem->answerValues}) {
        const auto spots = expectedValueSpots(canvas, *problem, typed, kImageWidth);
        ASSERT_EQ(spots.size(), problem->answerBoxes.size()) << kind << " " << seed;
        for (const ExpectedValueSpot& spot : spots) {
          const Rect text{spot.at.x, spot.at.y, spot.at.x + spot.width, spot.at.y + spot.height};
          EXPECT_GE(text.left, 0);
          EXPECT_LE(text.right, kImageWidth) << kind << " " << seed << " " << spot.text;
          for (std::size_t b = 0; b < problem->answerBoxes.size(); ++b) {
            const Point p = problem->answerBoxes[b];
            const Rect box{p.x, p.y, p.x + kAnswerBoxWidth, p.y + kAnswerBoxHeight};
            EXPECT_FALSE(overlaps(text, box)) << kind << " " << seed << " " << spot.text;
            EXPECT_FALSE(overlaps(text, markArea(p, kImageWidth))) << kind << " " << seed;
          }
          below += spot.below ? 1 : 0;
        }
      }
    }
    // Only the word problems' long labels ("Temperatur in °C:") push a value below its box.
    if (kind <= 3 || kind == 5 || kind == 14) {
      EXPECT_EQ(below, 0) << kind;
    }
    if (kind == 13) {
      EXPECT_GT(below, 0);
    }
  }
}

TEST(ExpectedValues, CorrectionOnlyBesideAWrongOrEmptyBox) {
  SeededRandom random(5);
  auto problem = createProblem(6, random);
  const std::string value = problem->answerValues[0];
  const struct {
    std::string typed;
    std::string shown;
  } cases[] = {
      {value, value},
      {"", "richtig: " + value},
      {"1234", "richtig: " + value},
      {"abc", "richtig: " + value},
  };
  for (const auto& c : cases)
    EXPECT_EQ(expectedValueText(*problem, 0, c.typed, false), c.shown) << c.typed;
  // A long value is rounded where it has no room.
  problem->answerValues[0] = "0,913913716230001";
  EXPECT_EQ(expectedValueText(*problem, 0, "", true), "richtig: 0,9139");
}

}  // namespace
