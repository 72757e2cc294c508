#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "exercise/kinds.h"

inline constexpr int kMaxSheetCount = 1'000'000;
// A worksheet is printed: a few pages for a lesson, not a book.
inline constexpr int kMaxWorksheetCount = 200;

enum class SheetFormat { Jsonl, Pdf };

struct SheetOptions {
  KindSet kinds = kAllKinds;
  int count = 10;
  // None: seeded from the clock. A pdf's seed always lies in the class code's range.
  std::optional<std::uint64_t> seed;
  SheetFormat format = SheetFormat::Jsonl;
  QString output;  // empty or "-": standard output (a pdf needs it named)
};

struct SheetArguments {
  enum class Outcome { Run, Help, Error };
  Outcome outcome = Outcome::Error;
  SheetOptions options;
  QString message;  // the help text, or one line naming the problem
};

// arguments[0] is the program, as QCoreApplication::arguments() hands them out.
SheetArguments parseSheetArguments(const QStringList& arguments);
