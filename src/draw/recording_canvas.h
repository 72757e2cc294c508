#pragma once

#include <string>

#include "font_cache.h"
#include "platform/picture_recorder.h"

// The recorder of the Qt shells: it measures text exactly as QtCanvas does, so that a
// recorded picture lays out as the one drawn on the screen.
class RecordingCanvas : public PictureRecorder {
 public:
  RecordingCanvas(int width, int height) : PictureRecorder(width, height) {}

 protected:
  int measureWidth(const std::string& text) override;
  int measureHeight(const std::string& text) override;

 private:
  FontCache::Entry& resolvedFont() { return fonts_.resolve(fontName(), fontHeight()); }

  FontCache fonts_;
};
