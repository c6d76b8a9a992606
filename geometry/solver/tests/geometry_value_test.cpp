// Tests of the numeric value of basic vertices: layouts, equality and images under transforms.
#include "geometry/solver/geometry_value.h"

#include <gtest/gtest.h>

#include <cmath>

#include "geometry/numeric/transform.h"

namespace {

geometry_value point_value(double x, double y) {
  geometry_value v;
  v.set(s_point(x, y));
  return v;
}

geometry_value circle_value(double x, double y, double r) {
  geometry_value v;
  v.set(s_circle(s_point(x, y), r));
  return v;
}

geometry_value line_value(double a, double b, double c) {
  geometry_value v;
  v.set(s_line(a, b, c));
  return v;
}

TEST(GeometryValue, EqualityLooksAtTheKindsLayout) {
  geometry_value vec;
  vec.set_vector(s_vector(1, 2));
  struct Case {
    const char* name;
    geometry_value a, b;
    bool equal;
  };
  geometry_value p_with_parameter = point_value(1, 2);
  p_with_parameter.c[3] = ZQReal(0.5);
  const Case cases[] = {
      {"same point", point_value(1, 2), point_value(1, 2), true},
      {"point parameter is not compared", point_value(1, 2), p_with_parameter, true},
      {"other point", point_value(1, 2), point_value(1, 3), false},
      {"point and vector", point_value(1, 2), vec, false},
      {"circle radius", circle_value(0, 0, 1), circle_value(0, 0, 2), false},
      {"same circle", circle_value(0, 0, 1), circle_value(0, 0, 1), true},
      {"line constant", line_value(1, 0, 1), line_value(1, 0, 2), false},
      {"defaults are never equal", geometry_value(), geometry_value(), false},
  };
  for (const auto& c : cases) EXPECT_EQ(c.a == c.b, c.equal) << c.name;
}

TEST(GeometryValue, TransformMapsEachKindAsItsShape) {
  const transform t = transform::translation(s_vector(10, 0)) * transform::uniform_scaling(2);
  geometry_value p = point_value(1, 1);
  p.c[3] = ZQReal(0.25);
  p.apply(t);
  EXPECT_DOUBLE_EQ(p.c[0].value, 12);
  EXPECT_DOUBLE_EQ(p.c[1].value, 2);
  EXPECT_DOUBLE_EQ(p.c[3].value, 0.25) << "the curve parameter stays";

  geometry_value c = circle_value(1, 0, 3);
  c.apply(t);
  EXPECT_DOUBLE_EQ(c.c[0].value, 12);
  EXPECT_DOUBLE_EQ(c.c[2].value, 6);

  geometry_value v;
  v.set_vector(s_vector(1, 1));
  v.apply(t);
  EXPECT_DOUBLE_EQ(v.c[0].value, 2) << "vectors take the linear part only";
  EXPECT_DOUBLE_EQ(v.c[1].value, 2);

  geometry_value l = line_value(1, 0, -1);  // x = 1
  l.apply(t);
  const s_line image = l.as_line();
  EXPECT_NEAR(signed_distance(s_point(12, 5), image).value, 0, 1e-12);
}

}  // namespace
