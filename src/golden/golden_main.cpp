// The golden sheet: for fixed class codes and seeds, each exercise's texts, stored answers,
// rounded answer key and a hash of its drawing, so that every build on every machine can be
// compared with the file in tests/golden byte for byte. With --lines, a long run of exercises
// one per line (to compare two builds; --drawn-lines adds the drawing's hashes); with --bench,
// exercises per second.
#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "exercise/class_code.h"
#include "exercise/kinds.h"
#include "exercise/problem.h"
#include "hash_canvas.h"
#include "numbers/decimal_text.h"
#include "numbers/random.h"
#include "numbers/rounded_text.h"
#include "platform/plain_edit_box.h"

namespace {

// The window's sizes: exercise picture, its margin, the graph.
constexpr int kExerciseWidth = 313;
constexpr int kTextMargin = 20;
constexpr int kGraphWidth = 449;
constexpr int kGraphHeight = 369;

class GoldenHost final : public ProblemHost {
 public:
  std::unique_ptr<EditBox> newEdit(int x, int y) override {
    boxes += std::to_string(x) + "," + std::to_string(y) + " ";
    return std::make_unique<PlainEditBox>();
  }
  Canvas& graphCanvas() override { return graph; }
  int graphWidth() const override { return kGraphWidth; }
  int graphHeight() const override { return kGraphHeight; }

  HashCanvas graph;
  std::string boxes;
};

std::string hex(std::uint64_t value) {
  char buffer[17];
  std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(value));
  return buffer;
}

std::string answerKey(const std::string& stored) {
  const auto value = readDecimalText(stored);
  return value ? roundedText(*value) : "?";
}

// Everything about one exercise that a pupil or the answer check could see.
std::string describe(int kind, TProblem& problem, bool draw) {
  std::string text = "kind " + std::to_string(kind) + " | " + problem.taskText + " | " +
                     problem.formula1 + " | " + problem.formula2 + " | " + problem.questionText;
  for (std::size_t i = 0; i < problem.answerValues.size(); ++i)
    text += " | " + problem.answerLabels[i] + problem.answerValues[i] + " ~ " +
            answerKey(problem.answerValues[i]);
  if (draw) {
    HashCanvas canvas;
    GoldenHost host;
    problem.display(canvas, host, kTextMargin, kTextMargin, kExerciseWidth - kTextMargin);
    text += " | boxes " + host.boxes + "| picture " + hex(canvas.hash()) + " graph " +
            hex(host.graph.hash());
  }
  return text;
}

void printLine(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fwrite("\n", 1, 1, stdout);
}

void golden() {
  struct Run {
    KindSet kinds;
    std::uint64_t seed;
    int count;
  };
  std::vector<Run> runs = {{kAllKinds, 1, 60}, {kAllKinds, 1729, 60}, {kAllKinds, 987654321, 60}};
  for (int kind = 1; kind <= 14; ++kind) runs.push_back({kindBit(kind), 4242, 12});
  for (const Run& run : runs) {
    const std::string code = classCodeText({run.kinds, run.seed});
    printLine("code " + code);
    SeededRandom random(run.seed);
    for (int i = 1; i <= run.count; ++i) {
      const int kind = drawKind(random, run.kinds).value();
      auto problem = createProblem(kind, random);
      printLine(std::to_string(i) + " " + describe(kind, *problem, true));
    }
  }
}

void lines(long count, std::uint64_t seed, bool draw) {
  SeededRandom random(seed);
  for (long i = 0; i < count; ++i) {
    const int kind = drawKind(random, kAllKinds).value();
    auto problem = createProblem(kind, random);
    printLine(describe(kind, *problem, draw));
  }
}

void bench(long count) {
  for (const bool draw : {false, true}) {
    SeededRandom random(20240601);
    std::size_t sink = 0;
    const auto start = std::chrono::steady_clock::now();
    for (long i = 0; i < count; ++i) {
      const int kind = drawKind(random, kAllKinds).value();
      auto problem = createProblem(kind, random);
      if (draw) {
        HashCanvas canvas;
        GoldenHost host;
        problem->display(canvas, host, kTextMargin, kTextMargin, kExerciseWidth - kTextMargin);
        sink += canvas.hash() + host.graph.hash();
      }
      sink += problem->answerValues.size();
    }
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    std::printf("%s: %ld exercises in %.2f s, %.0f per second (%zu)\n",
                draw ? "generate+draw" : "generate", count, seconds.count(),
                static_cast<double>(count) / seconds.count(), sink % 10);
  }
}

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  _setmode(_fileno(stdout), _O_BINARY);  // "\n" as on every other machine, not "\r\n"
#endif
  const std::string mode = argc > 1 ? argv[1] : "";
  if (mode.empty()) {
    golden();
  } else if ((mode == "--lines" || mode == "--drawn-lines") && argc == 4) {
    lines(std::atol(argv[2]), std::strtoull(argv[3], nullptr, 10), mode == "--drawn-lines");
  } else if (mode == "--bench" && argc == 3) {
    bench(std::atol(argv[2]));
  } else {
    std::fputs(
        "usage: tarvenkolm-golden [--lines COUNT SEED | --drawn-lines COUNT SEED | --bench "
        "COUNT]\n",
        stderr);
    return 2;
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
