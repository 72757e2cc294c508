#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "exercise/kinds.h"

inline constexpr int kMaxSheetCount = 1'000'000;

struct SheetOptions {
  KindSet kinds = kAllKinds;
  int count = 10;
  std::optional<std::uint64_t> seed;  // none: seeded from the clock
};

struct SheetArguments {
  enum class Outcome { Run, Help, Error };
  Outcome outcome = Outcome::Error;
  SheetOptions options;
  QString message;  // the help text, or one line naming the problem
};

// arguments[0] is the program, as QCoreApplication::arguments() hands them out.
SheetArguments parseSheetArguments(const QStringList& arguments);
