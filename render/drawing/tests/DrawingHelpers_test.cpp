// Tests of the small helpers of the drawing layer: Bézier samples and the angle mode.
#include <gtest/gtest.h>

#include "document/items/znDisplayProperties.h"
#include "render/drawing/AngleMode.h"
#include "render/drawing/SampleBezier.h"

namespace DrawingHelpers_test {

TEST(SampleBezier, EndsAndMidpoint) {
  const std::vector<s_point> control = {s_point(0, 0), s_point(4, 8), s_point(12, 0)};
  std::vector<s_point> out;
  ASSERT_TRUE(SampleBezier(control, 2, out));
  ASSERT_EQ(out.size(), 3u);
  EXPECT_DOUBLE_EQ(out[1].x.value, (0 + 2 * 4 + 12) / 4.0);
  EXPECT_DOUBLE_EQ(out[1].y.value, (0 + 2 * 8 + 0) / 4.0);
  EXPECT_DOUBLE_EQ(out[2].x.value, 12);
  std::vector<s_point> none;
  EXPECT_FALSE(SampleBezier({s_point(0, 0), s_point(1, 1)}, 4, none));
  EXPECT_FALSE(SampleBezier(control, 0, none));
  EXPECT_TRUE(none.empty());
  // A cubic against its Bernstein form.
  const std::vector<s_point> cubic = {s_point(0, 0), s_point(1, 3), s_point(4, 3), s_point(5, 0)};
  std::vector<s_point> samples;
  ASSERT_TRUE(SampleBezier(cubic, 10, samples));
  for (int i = 0; i <= 10; ++i) {
    const double t = i / 10.0, u = 1 - t;
    const double x = 3 * u * u * t * 1 + 3 * u * t * t * 4 + t * t * t * 5;
    EXPECT_NEAR(samples[i].x.value, x, 1e-12);
  }
}

TEST(AngleMode, NamesAndSetting) {
  EXPECT_EQ(AngleModeName(0), L"Radians");
  EXPECT_EQ(AngleModeName(1), L"Degrees");
  EXPECT_EQ(AngleModeName(2), L"Unknown Angle Mode");
  // Without the defaults table the mode is radians; with it, the mode is what was set.
  EXPECT_EQ(GetAngleMode(), 0);
  znDisplayProperties::InitDefaultsTable();
  SetAngleMode(1);
  EXPECT_EQ(GetAngleMode(), 1);
  SetAngleMode(0);
  EXPECT_EQ(GetAngleMode(), 0);
  znDisplayProperties::FreeDefaultsTable();
}

}  // namespace DrawingHelpers_test
