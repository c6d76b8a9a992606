// Test helpers: tolerant comparisons of extended reals and numeric geometry values.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "engine/core/ZQReal.h"
#include "geometry/numeric/s_line.h"
#include "geometry/numeric/s_vector.h"

inline constexpr double kTolerance = 1e-12;

inline std::string Describe(const ZQReal& x) {
  switch (x.kind) {
    case ZQReal::PlusInfinity: return "+infinity";
    case ZQReal::MinusInfinity: return "-infinity";
    case ZQReal::Indeterminate: return "indeterminate";
    default: {
      std::ostringstream out;
      out.precision(17);
      out << x.value;
      return out.str();
    }
  }
}

// A finite value within the tolerance of want.
inline ::testing::AssertionResult Near(const ZQReal& got, double want,
                                       double tolerance = kTolerance) {
  if (got.kind == ZQReal::Finite && std::fabs(got.value - want) <= tolerance)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got " << Describe(got) << ", want " << want;
}

inline ::testing::AssertionResult Near(const s_vector& got, double x, double y,
                                       double tolerance = kTolerance) {
  if (Near(got.x, x, tolerance) && Near(got.y, y, tolerance)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "got (" << Describe(got.x) << ", " << Describe(got.y)
                                       << "), want (" << x << ", " << y << ")";
}

// The same coefficients, orientation included.
inline ::testing::AssertionResult Near(const s_line& got, double a, double b, double c,
                                       double tolerance = kTolerance) {
  if (Near(got.normal.x, a, tolerance) && Near(got.normal.y, b, tolerance) &&
      Near(got.c, c, tolerance))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "got (" << Describe(got.normal.x) << ", " << Describe(got.normal.y) << ", "
         << Describe(got.c) << "), want (" << a << ", " << b << ", " << c << ")";
}

// The same point set: the coefficients, or all of them negated.
inline ::testing::AssertionResult SameLine(const s_line& got, double a, double b, double c,
                                           double tolerance = kTolerance) {
  if (Near(got, a, b, c, tolerance) || Near(got, -a, -b, -c, tolerance))
    return ::testing::AssertionSuccess();
  return Near(got, a, b, c, tolerance);
}
