// Writes the seed corpora of the fuzz targets: every shape of formula markup and of expected
// answer the generators write, and the typed answer forms the checker is known to meet.
//
//   fuzz_make_seeds <corpus dir>     writes <corpus dir>/formula and <corpus dir>/answer
//
// Markup that differs only in its numbers has one shape, so the corpus stays small while it
// still holds every structure the generators build. The draws are seeded: the output is the
// same on every run.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <string>

#include "exercise/kinds.h"
#include "formula/parse_formula.h"
#include "numbers/random.h"

namespace {

constexpr std::uint64_t kSeed = 20240601;
constexpr int kDrawsPerKind = 2000;

// What a pupil may type, and what the checker must turn away.
const char* const kTypedAnswers[] = {
    "0,5",    "0.5",      "1/2",
    "1,0/2",  " 0,5",     "0,5 ",
    "3/ 4",   "3 / 4",    "3 /4",
    "1/0",    "1/-0",     "0/5",
    "1/2/3",  "2e1",      "2E-1",
    "1,5,0",  "1,5.0",    "- 2",
    "-2",     "+2",       "",
    "   ",    "-",        ".",
    ",5",     "5,",       "-1/2",
    "3/2",    "1e",       "abc",
    "½",      "٣",        "1e999",
    "1e-999", "\xff\xfe", "1e308/1e-308",
    "-0",     "0,0001",   "12345678901234567890",
    "1,5E+3",
};

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string repeated(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

// Each number (digits with decimal commas) becomes one "0": the shape of the text without
// its numbers.
std::string shapeOf(const std::string& text) {
  std::string shape;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool inNumber = isDigit(text[i]) || (text[i] == ',' && i > 0 && isDigit(text[i - 1]) &&
                                               i + 1 < text.size() && isDigit(text[i + 1]));
    if (inNumber && !shape.empty() && shape.back() == '0') continue;
    shape += inNumber ? '0' : text[i];
  }
  return shape;
}

class CorpusWriter {
 public:
  explicit CorpusWriter(std::filesystem::path dir) : dir_(std::move(dir)) {
    std::filesystem::create_directories(dir_);
  }
  // Writes text as a seed of name unless name has a seed of that shape already.
  void add(const std::string& name, const std::string& text, bool byShape = true) {
    if (!seen_.insert(name + '\n' + (byShape ? shapeOf(text) : text)).second) return;
    char number[16];
    std::snprintf(number, sizeof number, "_%03d", count_++);
    std::ofstream(dir_ / (name + number), std::ios::binary) << text;
  }
  int count() const { return count_; }

 private:
  std::filesystem::path dir_;
  std::set<std::string> seen_;
  int count_ = 0;
};

// Nesting a little past the depth limit, one seed per way to open a level, so that the fuzzer
// starts next to where the parser turns markup into text.
void addDeepSeeds(CorpusWriter& formulas) {
  const int n = kMaxFormulaDepth + 2;
  formulas.add("deep", repeated("{", n) + "x" + repeated("}", n), false);
  formulas.add("deep", repeated("\\(", n) + "x" + repeated("\\)", n), false);
  formulas.add("deep", repeated("\\sqrt{", n) + "2" + repeated("}", n), false);
  formulas.add("deep", repeated("\\overline ", n) + "a", false);
  formulas.add("deep", repeated("\\int{", n) + "x" + repeated("}", n), false);
  formulas.add("deep", repeated("\\vec{1\\\\", n / 2) + "x" + repeated("}", n / 2), false);
  formulas.add("deep", repeated("e^{", n) + "x" + repeated("}", n), false);
  formulas.add("deep", repeated("1 \\over ", n) + "2", false);
  formulas.add("deep", repeated("1~", n) + "2", false);
  formulas.add("deep", "\\greek a \\greek{b} \\greek", false);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: " << argv[0] << " <corpus dir>\n";
    return 2;
  }
  const std::filesystem::path root = argv[1];
  CorpusWriter formulas(root / "formula");
  CorpusWriter answers(root / "answer");

  for (const char* typed : kTypedAnswers) answers.add("typed", typed, false);
  answers.add("typed", std::string("1\0", 2), false);

  addDeepSeeds(formulas);

  SeededRandom random(kSeed);
  for (const KindInfo& info : kindTable()) {
    const std::string name(info.generatorName);
    for (int i = 0; i < kDrawsPerKind; ++i) {
      const auto problem = info.create(random);
      if (!problem->formula1.empty()) formulas.add(name, problem->formula1);
      if (!problem->formula2.empty()) formulas.add(name, problem->formula2);
      for (const std::string& value : problem->answerValues) answers.add(name, value);
    }
  }
  std::cout << formulas.count() << " formula seeds, " << answers.count() << " answer seeds\n";
  return 0;
}
