#pragma once

#include <memory>
#include <string>

#include "platform/picture_recorder.h"

namespace worksheet {

// A font of the page's own texts (title, headings, key, footer): a canvas font name, mapped by
// the shell as for the pictures, and its height in page units.
struct PageFont {
  std::string name = "Arial";
  int pixelSize = 12;
  bool bold = false;
  friend bool operator==(const PageFont&, const PageFont&) = default;
};

// What only the shell that prints a worksheet knows: its fonts. The exercises are laid out
// while they are drawn, so their pictures measure text as the shell will show it, and the page
// texts are placed by the ascent and width the shell gives them.
class PageMetrics {
 public:
  virtual ~PageMetrics() = default;
  // An empty picture of the given size in logical pixels that records what is drawn on it.
  virtual std::unique_ptr<PictureRecorder> picture(int width, int height) = 0;
  // In page units.
  virtual double ascent(const PageFont& font) = 0;
  virtual double advance(const PageFont& font, const std::string& text) = 0;
};

}  // namespace worksheet
