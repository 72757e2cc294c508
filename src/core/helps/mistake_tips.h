#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "exercise/problem.h"
#include "numbers/real.h"

// The tip after a wrong check: one short sentence naming the typical mistake the typed
// answers match, or none. Tried in this order, the first match wins:
//  1. a box with characters that reorder what it shows; a box with text but no digit; a box
//     that reads only without a unit, "%", "€", "°C", blanks or a thousands separator;
//  2. an answer rounded too coarsely: a rounding of the right answer is no mistake of method;
//  3. the family catalogue (mistake_catalogue), entry by entry.
// Only boxes whose answer is not accepted count, so a right answer never gets a tip; and a
// catalogue entry whose mistaken value would itself be accepted fires only where it says so
// (MistakeEntry::Match::NearRight).
std::optional<std::string> mistakeTip(const TProblem& problem,
                                      const std::vector<std::string>& typed);

// The typed text with a unit, "%", "€", "°C", a leading "x =", blanks and thousands
// separators taken out; none when nothing was taken out.
std::optional<std::string> numberAlone(std::string_view typed);

// The typed text is a rounding (or cut) of the expected value to the digits typed, within 5 %
// of it but not accepted; or a rounding to one significant digit, however far off.
bool roundedTooCoarsely(std::string_view typed, Real expected);

inline constexpr const char* kNumberAloneTip =
    "Gib nur die Zahl ein: ohne Einheit, %, €, °C, Leerzeichen oder Tausenderpunkt.";
inline constexpr const char* kDirectionControlTip =
    "Im Feld stehen unsichtbare Steuerzeichen: Lösche es und tippe die Zahl neu ein.";
inline constexpr const char* kRoundingTip =
    "Zu grob gerundet? Gib mindestens vier signifikante Ziffern an.";
