/*
 * Converts between day numbers, counted from 1970-01-01 as day 0, and written dates, leaving the
 * calendar to std::chrono. The two writers split a day with civil and fill up its parts with
 * padded. The parser goes the other way, checking layout, then digits, then the calendar.
 */
#include "progress/day_text.h"

#include <charconv>
#include <chrono>

namespace {

std::chrono::year_month_day civil(Day day) {
  return std::chrono::year_month_day{std::chrono::sys_days{std::chrono::days{day}}};
}

std::string padded(int value, int width) {
  std::string digits = std::to_string(value);
  // A longer number is kept whole: 7 at width 2 gives 07, but 12345 at width 4 stays.
  if (static_cast<int>(digits.size()) < width)
    digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
  return digits;
}

// Exactly 'width' ASCII digits.
std::optional<int> digitsAt(std::string_view text, std::size_t at, std::size_t width) {
  // The caller must make sure that 'width' characters exist from 'at' on.
  int value = 0;
  const char* first = text.data() + at;
  const auto [end, error] = std::from_chars(first, first + width, value);
  // from_chars stops quietly at the first non-digit and accepts a minus, so 12a4 fails on the end
  // and -123 on the sign.
  if (error != std::errc{} || end != first + width || *first == '-' || *first == '+')
    return std::nullopt;
  return value;
}

}  // namespace

Day dayOf(int year, unsigned month, unsigned day) {
  // A day past the month's end counts on into the next: 30 February 2023 becomes 2 March.
  const std::chrono::sys_days days{std::chrono::year{year} / std::chrono::month{month} /
                                   std::chrono::day{day}};
  return static_cast<Day>(days.time_since_epoch().count());
}

std::string isoDayText(Day day) {
  const auto date = civil(day);
  return padded(static_cast<int>(date.year()), 4) + "-" +
         padded(static_cast<int>(static_cast<unsigned>(date.month())), 2) + "-" +
         padded(static_cast<int>(static_cast<unsigned>(date.day())), 2);
}

std::string germanDayText(Day day) {
  const auto date = civil(day);
  return padded(static_cast<int>(static_cast<unsigned>(date.day())), 2) + "." +
         padded(static_cast<int>(static_cast<unsigned>(date.month())), 2) + "." +
         padded(static_cast<int>(date.year()), 4);
}

std::optional<Day> parseIsoDay(std::string_view text) {
  // The length is tested first, which keeps the indexing here and in digitsAt within the text.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto year = digitsAt(text, 0, 4);
  const auto month = digitsAt(text, 5, 2);
  const auto day = digitsAt(text, 8, 2);
  if (!year || !month || !day) return std::nullopt;
  const std::chrono::year_month_day date{std::chrono::year{*year},
                                         std::chrono::month{static_cast<unsigned>(*month)},
                                         std::chrono::day{static_cast<unsigned>(*day)}};
  // Refuses month 13, day 00 or 2023-02-29, which the conversion below would not report.
  if (!date.ok()) return std::nullopt;
  return static_cast<Day>(std::chrono::sys_days{date}.time_since_epoch().count());
}
