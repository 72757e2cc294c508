#pragma once

#include <string>

#include "platform/canvas.h"

// Sets Arial 12 pt and a pen 2 pixels wide (both stay), then draws the text word-wrapped from
// the pen position with lines ending left of x = right, breaking only at blanks; the pen ends
// at the left edge one line step below the last line.
void drawText(Canvas& canvas, const std::string& text, int right);
