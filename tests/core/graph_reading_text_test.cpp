// A graph to be read, described for screen readers: what a sighted pupil reads off the picture
// (range, grid points, the level the curve approaches, rising or falling), never the equation.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "counting_canvas.h"
#include "exercise/exercise_text.h"
#include "exercise/kinds.h"
#include "exercise/solutions/worked_solution.h"
#include "fake_host.h"
#include "graph/graph_text.h"
#include "graph/grid_points.h"
#include "numbers/decimal_text.h"
#include "numbers/random.h"
#include "numbers/real.h"

namespace {

// The graph image's coordinate system, as the exercises draw it.
GridRange exerciseGrid() {
  CountingCanvas canvas;
  const Tkoordinatensystem axes(canvas, 449, 369);
  return gridRange(axes);
}

std::string pointsText(const std::vector<CurvePoint>& points) {
  std::string out;
  for (const auto& p : points) out += "(" + std::to_string(p.x) + "|" + std::to_string(p.y) + ")";
  return out;
}

TEST(GridPoints, LabelledRangeAndHalfUnitGridOfTheGraphImage) {
  const GridRange r = exerciseGrid();
  EXPECT_EQ(r.xMin, -6);
  EXPECT_EQ(r.xMax, 6);
  EXPECT_EQ(r.yMin, -4);
  EXPECT_EQ(r.yMax, 5);
  EXPECT_EQ(r.xStep, 0.5);
  EXPECT_EQ(r.yStep, 0.5);
}

TEST(GridPoints, WhereTheCurveCrossesGridIntersectionsInsideTheRange) {
  struct Case {
    const char* name;
    TExpoFunction function;
    std::vector<CurvePoint> points;
  };
  const Case cases[] = {
      // (-2|0,25) lies between grid lines, (3|8) above the range; y = 5 is its top edge.
      {"2^x + 1", {1, 2, 1, 1, 0}, {{-1, 1.5}, {0, 2}, {1, 3}, {2, 5}}},
      // Powers of 1/3 are not exact in binary.
      {"3·(1/3)^(x/2)", {3, 1.0L / 3, 0, 2, 0}, {{0, 3}, {2, 1}}},
      {"-2^x + 3", {-1, 2, 3, 1, 0}, {{-1, 2.5}, {0, 2}, {1, 1}, {2, -1}}},
      // Half units of x count: 4^(x - 2) at x = 1,5 is 0,5. The left edge x = -6 counts too.
      {"4^(x - 2)", {1, 4, 0, 0, 2}, {{1.5, 0.5}, {2, 1}, {2.5, 2}, {3, 4}}},
      {"2^(x + 6) - 4", {1, 2, -4, 1, -6}, {{-6, -3}, {-5, -2}, {-4, 0}, {-3, 4}}},
      {"0,5·1,5^x", {0.5L, 1.5L, 0, 1, 0}, {{0, 0.5}}},
      {"2^x + 6", {1, 2, 6, 1, 0}, {}},
  };
  const GridRange range = exerciseGrid();
  for (const auto& c : cases) {
    const auto points = gridPointsOnCurve(c.function, range);
    EXPECT_EQ(pointsText(points), pointsText(c.points)) << c.name;
  }
}

// Most grid columns are passed over on a double estimate; the points must be those of the Real
// rule at every column: for the generators' curves, for values a hair off a grid line (just
// inside and just outside the tolerance), for huge, cancelling and undefined ones.
TEST(GridPoints, TheSameAsTheRealRuleAtEveryColumn) {
  auto everyColumn = [](const TExpoFunction& f, const GridRange& range) {
    std::vector<CurvePoint> points;
    for (long line = -40; line <= 40; ++line) {
      const Real x = static_cast<Real>(line) * range.xStep;
      if (x < range.xMin - 1e-9 || x > range.xMax + 1e-9) continue;
      const Real y = expoValue(f, x);
      if (!isfinite(y) || !onGridLine(y, range.yStep)) continue;
      const Real snapped = nearbyint(y / range.yStep) * range.yStep;
      if (snapped < range.yMin || snapped > range.yMax) continue;
      points.push_back({static_cast<double>(x), static_cast<double>(snapped)});
    }
    return points;
  };
  std::vector<TExpoFunction> functions = {
      {1, 2, 0, 1, 0},
      {3, 1.0L / 3, 0, 2, 0},
      {1, 2, 0.5L + 0.4e-9L, 1, 0},  // inside the tolerance at whole x
      {1, 2, 0.5L + 0.6e-9L, 1, 0},  // just outside it
      {1, 2, -1.0e-9L, 1, 0},
      {1e-12L, 1e12L, 0, 1, 0},
      {1e30L, 10, -1e30L, 1, 0},  // cancels at x = 0
      {-5, 0.1L, 5, 3, -2},
      {1, 0, 0, 1, 0},
      {1, -2, 0, 1, 0},
      {0, 7, 2.5L, 1, 0},
      {1, 1, 0, 1, 0},
      {2, 1e300L, 0, 1, 0},
  };
  std::mt19937_64 random(20261217);
  std::uniform_int_distribution<int> whole(-6, 6), divisor(0, 4);
  std::uniform_real_distribution<double> real(-6, 6), base(0.05, 9);
  for (int i = 0; i < 2000; ++i) {
    // Whole and half factors, offsets and shifts, as the generators draw them, and any others.
    const bool tidy = i % 2 == 0;
    const Real factor = tidy ? Real(whole(random)) / 2 : Real(real(random));
    const Real b = tidy ? Real(std::max(1, std::abs(whole(random)))) / Real(1 + divisor(random))
                        : Real(base(random));
    const Real offset = tidy ? Real(whole(random)) / 2 : Real(real(random));
    functions.push_back({factor, b, offset, divisor(random), tidy ? whole(random) : 0});
  }
  for (const GridRange& range : {exerciseGrid(), GridRange{-6, 6, -4, 5, 0.25, 0.1}}) {
    int mismatches = 0;
    for (const TExpoFunction& f : functions) {
      if (pointsText(gridPointsOnCurve(f, range)) != pointsText(everyColumn(f, range)) &&
          ++mismatches <= 3)
        ADD_FAILURE() << static_cast<double>(f.factor) << "·" << static_cast<double>(f.base)
                      << "^((x - " << static_cast<double>(f.shift) << ")/"
                      << static_cast<double>(f.divisor) << ") + " << static_cast<double>(f.offset);
    }
  }
}

TEST(CurveReading, TrendLevelAndPointsNeverTheEquation) {
  struct Case {
    const char* name;
    TExpoFunction function;
    std::vector<CurvePoint> mustList;
    const char* text;
  };
  const Case cases[] = {
      {"2^x",
       {1, 2, 0, 1, 0},
       {},
       "Der Graph steigt.\n"
       "Er nähert sich für x gegen minus unendlich der Geraden y = 0.\n"
       "Er geht durch die Gitterpunkte (-1|0,5), (0|1), (1|2) und (2|4)."},
      // Rising towards the right-hand level.
      {"-0,5^x + 1",
       {-1, 0.5L, 1, 1, 0},
       {},
       "Der Graph steigt.\n"
       "Er nähert sich für x gegen plus unendlich der Geraden y = 1.\n"
       "Er geht durch die Gitterpunkte (-2|-3), (-1|-1), (0|0) und (1|0,5)."},
      {"-3·2^x",
       {-3, 2, 0, 1, 0},
       {},
       "Der Graph fällt.\n"
       "Er nähert sich für x gegen minus unendlich der Geraden y = 0.\n"
       "Er geht durch die Gitterpunkte (-1|-1,5) und (0|-3)."},
      // Still far from its level at the left edge (1,74 there): no level is named.
      {"4·2^(x/5)",
       {4, 2, 0, 5, 0},
       {},
       "Der Graph steigt.\nEr geht durch die Gitterpunkte (-5|2) und (0|4)."},
      // A point read off between grid lines is named roughly.
      {"0,5·1,5^x",
       {0.5L, 1.5L, 0, 1, 0},
       {{0, 0.5}, {1, 0.75}},
       "Der Graph steigt.\n"
       "Er nähert sich für x gegen minus unendlich der Geraden y = 0.\n"
       "Er geht durch den Gitterpunkt (0|0,5).\n"
       "Er geht etwa durch (1|0,75)."},
      {"2·3^x",
       {2, 3, 0, 1, 0},
       {{-1, 2.0 / 3}},
       "Der Graph steigt.\n"
       "Er nähert sich für x gegen minus unendlich der Geraden y = 0.\n"
       "Er geht durch den Gitterpunkt (0|2).\n"
       "Er geht etwa durch (-1|0,67)."},
      // A level above the range and no grid point in it.
      {"2^x + 6", {1, 2, 6, 1, 0}, {}, "Der Graph steigt."},
      // Every grid point of a level line: the six nearest the y axis, the left one first on a
      // tie.
      {"1^x + 1",
       {1, 1, 1, 1, 0},
       {},
       "Der Graph verläuft waagerecht.\n"
       "Er geht durch die Gitterpunkte (-1,5|2), (-1|2), (-0,5|2), (0|2), (0,5|2) und (1|2)."},
      // A point that must be named displaces the farthest of them.
      {"1^x + 1, (5|2) read off",
       {1, 1, 1, 1, 0},
       {{5, 2}},
       "Der Graph verläuft waagerecht.\n"
       "Er geht durch die Gitterpunkte (-1|2), (-0,5|2), (0|2), (0,5|2), (1|2) und (5|2)."},
  };
  const GridRange range = exerciseGrid();
  for (const auto& c : cases)
    EXPECT_EQ(curveReadingText(c.function, range, c.mustList), c.text) << c.name;
}

// --- The three graph kinds, read as a pupil would read the description ----------------------

std::optional<double> germanNumber(const std::string& text) {
  std::string plain = text;
  for (char& ch : plain)
    if (ch == ',') ch = '.';
  try {
    return std::stod(plain);
  } catch (...) {
    return std::nullopt;
  }
}

struct ListedPoint {
  double x;
  double y;
  bool exact;
};

struct Reading {
  std::vector<ListedPoint> points;
  std::optional<double> level;
  std::vector<double> numbers;  // every number after the range line
};

const std::regex kNumber(R"(-?\d+(?:,\d+)?)");
const std::regex kPoint(R"(\((-?\d+(?:,\d+)?)\|(-?\d+(?:,\d+)?)\))");
const std::regex kLevel(R"(der Geraden y = (-?\d+(?:,\d+)?)\.)");

Reading readDescription(const std::string& text) {
  Reading reading;
  std::size_t start = 0;
  bool first = true;
  while (start <= text.size()) {
    const auto end = std::min(text.find('\n', start), text.size());
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    if (first) {
      first = false;
      continue;
    }
    for (auto it = std::sregex_iterator(line.begin(), line.end(), kNumber);
         it != std::sregex_iterator(); ++it)
      reading.numbers.push_back(*germanNumber(it->str()));
    const bool exact = line.find("Gitterpunkt") != std::string::npos;
    const bool rough = line.rfind("Er geht etwa durch", 0) == 0;
    if (exact || rough)
      for (auto it = std::sregex_iterator(line.begin(), line.end(), kPoint);
           it != std::sregex_iterator(); ++it)
        reading.points.push_back(
            {*germanNumber((*it)[1].str()), *germanNumber((*it)[2].str()), exact});
    std::smatch level;
    if (std::regex_search(line, level, kLevel)) reading.level = germanNumber(level[1].str());
  }
  return reading;
}

// A value worked out from a point read off only roughly is taken as the nearest half, as a
// pupil takes 2,985 for 3; from exact points it must come out exactly.
void expectDetermined(double computed, bool exact, Real expected, const std::string& what) {
  if (exact)
    EXPECT_NEAR(computed, static_cast<double>(expected), 1e-9) << what;
  else
    EXPECT_EQ(nearbyint(2 * computed) / 2, static_cast<double>(expected)) << what;
}

// The base as the formula line shows it ("y = a·\(1~3\)^{x/d}").
double shownBase(const std::string& formula) {
  const auto from = formula.find("a·") + std::string("a·").size();
  const std::string base = formula.substr(from, formula.find('^') - from);
  if (base == "\\(1~2\\)" || base == "0,5") return 0.5;
  if (base == "\\(1~3\\)") return 1.0 / 3;
  return *germanNumber(base);
}

TEST(GraphReadingExercises, DescriptionNamesOnlyWhatIsReadOffAndEnoughToSolve) {
  SeededRandom random(26);
  for (int kind : {1, 2, 3}) {
    for (int round = 0; round < 1500; ++round) {
      FakeHost host;
      CountingCanvas canvas;
      const auto problem = createProblem(kind, random);
      problem->display(canvas, host, 20, 20, 293);
      const std::string text = graphText(*problem);
      const std::string trace = problem->formula1 + " a/b/c/d " + problem->answerValues[0] + " " +
                                problem->answerValues[1] + ":\n" + text;
      SCOPED_TRACE(trace);

      ASSERT_EQ(text.rfind("Koordinatensystem, x von -6 bis 6, y von -4 bis 5\n", 0), 0u);
      EXPECT_EQ(text.find('^'), std::string::npos) << "no equation";
      EXPECT_EQ(std::regex_search(text, std::regex(R"((^|\n)y =)")), false) << "no equation";
      const Reading reading = readDescription(text);
      ASSERT_FALSE(reading.points.empty());
      EXPECT_LE(reading.points.size(), 6u);
      // Every number is a coordinate or the level, so no parameter is told outright.
      for (double number : reading.numbers) {
        bool listed = reading.level && *reading.level == number;
        for (const auto& p : reading.points) listed = listed || p.x == number || p.y == number;
        EXPECT_TRUE(listed) << number;
      }
      for (std::size_t i = 1; i < reading.points.size(); ++i) {
        if (reading.points[i].exact == reading.points[i - 1].exact) {
          EXPECT_LT(reading.points[i - 1].x, reading.points[i].x) << "in the order of x";
        }
      }
      for (const auto& p : reading.points)
        if (p.exact) {
          EXPECT_EQ(fmod(2 * p.x, 1.0), 0) << "on a grid line";
          EXPECT_EQ(fmod(2 * p.y, 1.0), 0) << "on a grid line";
        }

      // The worked solution reads off nothing the pupil is not told.
      for (const GraphPoint& s : workedSolution(*problem).readOffPoints) {
        bool found = false;
        for (const auto& p : reading.points)
          found = found ||
                  (fabs(p.x - s.x) < 1e-9 && fabs(p.y - s.y) < (p.exact ? 1e-9 : 0.005 + 1e-9));
        EXPECT_TRUE(found) << "read off in the solution: (" << s.x << "|" << s.y << ")";
      }

      // Work the answers out from the description alone.
      const Real first = *readDecimalText(problem->answerValues[0]);
      const Real second = *readDecimalText(problem->answerValues[1]);
      std::optional<ListedPoint> atZero;
      for (const auto& p : reading.points)
        if (p.x == 0 && p.exact) atZero = p;
      int others = 0;
      if (kind == 1) {  // y = a·b^x
        ASSERT_TRUE(atZero) << "a is read at x = 0";
        EXPECT_EQ(atZero->y, first);
        for (const auto& p : reading.points) {
          if (p.x == 0) continue;
          ++others;
          expectDetermined(pow(p.y / atZero->y, 1 / p.x), p.exact, second, "b");
        }
      } else if (kind == 2) {  // y = ±b^x + c
        const double sign = problem->formula1.find("= -") != std::string::npos ? -1 : 1;
        ASSERT_TRUE(reading.level || atZero) << "c from the level or from x = 0";
        const double c = reading.level ? *reading.level : atZero->y - sign;
        EXPECT_EQ(c, second);
        if (atZero) {
          EXPECT_EQ(atZero->y - sign, second);
        }
        for (const auto& p : reading.points) {
          if (p.x == 0) continue;
          ++others;
          expectDetermined(pow((p.y - c) / sign, 1 / p.x), p.exact, first, "b");
        }
      } else {  // y = a·base^(x/d)
        ASSERT_TRUE(atZero) << "a is read at x = 0";
        EXPECT_EQ(atZero->y, first);
        const double base = shownBase(problem->formula1);
        for (const auto& p : reading.points) {
          if (p.x == 0) continue;
          ++others;
          expectDetermined(p.x * log(base) / log(p.y / atZero->y), p.exact, second, "d");
        }
      }
      EXPECT_GE(others, 1) << "a second point for the second answer";
    }
  }
}

TEST(GraphReadingExercises, ShownSolutionAddsTheFunction) {
  SeededRandom random(261);
  for (int kind : {1, 2, 3, 14}) {
    FakeHost host;
    CountingCanvas canvas;
    const auto problem = createProblem(kind, random);
    problem->display(canvas, host, 20, 20, 293);
    const std::string solved = solvedGraphText(*problem);
    if (kind == 14) {
      EXPECT_EQ(solved, graphText(*problem)) << "the functions are named in the task already";
    } else {
      EXPECT_EQ(solved, graphText(*problem) + "\n" + expoFunctionText(*problem->graph1));
      EXPECT_NE(solved.find("\ny = "), std::string::npos);
    }
  }
}

}  // namespace
