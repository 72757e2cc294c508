#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "progress/progress_record.h"

// A day as the file keeps it ("2026-12-15") and as the window shows it ("15.12.2026").
std::string isoDayText(Day day);
std::optional<Day> parseIsoDay(std::string_view text);
std::string germanDayText(Day day);
// The day of a civil date, for callers that read a clock and for tests.
Day dayOf(int year, unsigned month, unsigned day);
