/*
 * Answers text measurements from the current font's cache entry; height ignores the text.
 */
#include "recording_canvas.h"

int RecordingCanvas::measureWidth(const std::string& text) {
  return FontCache::width(resolvedFont(), text);
}

int RecordingCanvas::measureHeight(const std::string&) {
  return resolvedFont().cell.height;
}
