#include "result_light.h"

#include <gtest/gtest.h>

#include <QPixmap>
#include <cmath>

namespace {

struct LightCase {
  QColor color;
  bool centreDark;  // the cross runs through the centre, the check mark beside it
  bool marked;
};

class ResultLightTest : public testing::TestWithParam<std::tuple<LightCase, double>> {};

// Lime and red carry a black mark drawn at the device's resolution; the fill keeps its colour,
// and white shows nothing.
TEST_P(ResultLightTest, MarkShowsTheResultBesideTheColour) {
  const auto [c, ratio] = GetParam();
  ResultLight light;
  light.resize(49, 49);
  light.setColor(c.color);
  QPixmap pixmap(light.size() * ratio);
  pixmap.setDevicePixelRatio(ratio);
  light.render(&pixmap);
  const QImage image = pixmap.toImage();
  const int size = image.width();
  auto at = [&](double x, double y) {
    return image.pixelColor(static_cast<int>(x * size), static_cast<int>(y * size));
  };
  int dark = 0;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      dark +=
          std::hypot(x - size / 2.0, y - size / 2.0) < size * 0.4 && qGray(image.pixel(x, y)) < 64;
  EXPECT_EQ(dark > size * 2, c.marked) << dark;
  EXPECT_EQ(qGray(at(0.5, 0.5).rgb()) < 64, c.centreDark);
  EXPECT_EQ(at(0.5, 0.15), c.color);  // the fill
  EXPECT_EQ(light.mark().isEmpty(), !c.marked);
}

INSTANTIATE_TEST_SUITE_P(Colours, ResultLightTest,
                         testing::Combine(testing::Values(LightCase{QColor(0, 255, 0), false, true},
                                                          LightCase{QColor(255, 0, 0), true, true},
                                                          LightCase{QColor(Qt::white), false,
                                                                    false}),
                                          testing::Values(1.0, 2.0)));

}  // namespace
