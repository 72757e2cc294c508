#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "qt_canvas.h"

// Pixel helpers and a small white image with a canvas, shared by the canvas tests.
namespace canvas_test {

using Pixels = std::set<std::pair<int, int>>;

constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kBlack = 0xff000000;
constexpr QRgb kLime = 0xff00ff00;
constexpr QRgb kRed = 0xffff0000;

inline Pixels pixelsOf(const std::vector<QRect>& rects) {
  Pixels pixels;
  for (const QRect& r : rects)
    for (int y = r.top(); y <= r.bottom(); ++y)
      for (int x = r.left(); x <= r.right(); ++x) pixels.insert({x, y});
  return pixels;
}

inline Pixels pixelsNot(const QImage& image, QRgb background) {
  Pixels pixels;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) != background) pixels.insert({x, y});
  return pixels;
}

// Bounding box of the pixels darker than mid grey: the ink of antialiased text.
inline QRect inkBox(const QImage& image) {
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 128) box |= QRect(x, y, 1, 1);
  return box;
}

class QtCanvasTest : public ::testing::Test {
 protected:
  static constexpr int kWidth = 100;
  static constexpr int kHeight = 80;

  QtCanvasTest() { image.fill(Qt::white); }

  void useFont(const std::string& name, int height) {
    canvas.setFontName(name);
    canvas.setFontHeight(height);
  }

  QImage image{kWidth, kHeight, QImage::Format_RGB32};
  QtCanvas canvas{image};
};

}  // namespace canvas_test
