#pragma once

#include "numbers/real.h"

#include <string>
#include <string_view>

// How one typed answer fares against its expected value.
enum class AnswerResult { Accepted, Wrong, Unreadable };

// Reads a typed number with a decimal comma or point (only the first comma counts as the
// separator). False for anything else, including blanks after the number.
bool parseDecimal(std::string_view text, double& value);
// Like parseDecimal, or a fraction "numerator/denominator" split at the first "/".
// Invisible characters that move nothing (zero-width space and joiners, byte order mark) are
// left out; a text with a direction control (hasDirectionControls) fails.
// On failure value is left as it was.
bool parseAnswer(std::string_view text, double& value);
// The text without the invisible characters that parseAnswer leaves out.
std::string withoutInvisibles(std::string_view text);
// A character that changes the order in which the text is shown: bidi marks, embeddings,
// overrides and isolates.
bool hasDirectionControls(std::string_view text);
// Relative error measured against the pupil's answer, strictly below 0.001; an answer of
// exactly zero is close only to exactly zero.
bool isClose(Real answer, Real expected);
// Reads the typed text with parseAnswer and compares it with the expected decimal text by
// isClose. An expected text that does not read back counts the answer wrong.
AnswerResult judgeAnswer(std::string_view typed, std::string_view expectedText);
