#pragma once

#include <cstdint>
#include <string>

#include "exercise/kinds.h"
#include "platform/canvas_recording.h"

// The code of a new worksheet over the given kinds.
std::string webSheetCode(KindSet kinds, std::uint64_t random);
// The worksheet of the code as JSON for the print view, or empty for a bad code or count.
std::string webSheetPlan(const std::string& codeText, int count);
// A picture of the last plan, by the index its JSON gives; null outside.
const CanvasRecording* webSheetDrawing(int index);
