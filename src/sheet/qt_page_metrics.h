#pragma once

#include <QFont>
#include <QPaintDevice>
#include <memory>
#include <string>

#include "worksheet/page_metrics.h"

// The page's fonts as Qt shows them on the given device (a PDF at 96 dpi), and pictures that
// measure their text as the window does.
class QtPageMetrics : public worksheet::PageMetrics {
 public:
  explicit QtPageMetrics(const QPaintDevice* device) : device_(device) {}

  std::unique_ptr<PictureRecorder> picture(int width, int height) override;
  double ascent(const worksheet::PageFont& font) override;
  double advance(const worksheet::PageFont& font, const std::string& text) override;

  // The Qt font for a page font, on the device.
  QFont font(const worksheet::PageFont& font) const;

 private:
  const QPaintDevice* device_;
};
