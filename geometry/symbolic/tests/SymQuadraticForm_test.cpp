// Tests of symbolic quadratic forms: their coefficients and their images under transforms.
#include "geometry/symbolic/SymQuadraticForm.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/nodes/SymScalarArithmetic.h"
#include "geometry/symbolic/SymTransform.h"

namespace {

SymScalar QuadraticFormVar(const wchar_t* name, double value) {
  return SymScalar(std::wstring(name), ZQReal(value), false);
}

double QuadraticFormValue(const SymScalar& s) {
  return s.Value().value;
}

SymVector Vec(double x, double y) {
  return SymVector(SymScalar(ZQReal(x)), SymScalar(ZQReal(y)), false);
}

// (x, y, 1)·Q·(x, y, 1)ᵀ from the cached values.
double FormAt(const SymQuadraticForm& q, double x, double y) {
  const double p[3] = {x, y, 1};
  double sum = 0;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) sum += p[i] * QuadraticFormValue(q.Entry(i, j)) * p[j];
  return sum;
}

TEST(SymQuadraticForm, TheDefaultIsTheUnitCircleAndSetIsSymmetric) {
  const SymQuadraticForm circle(nullptr);
  const int expected[6] = {1, 1, 0, 0, 0, -1};
  const SymScalar got[6] = {circle.Entry11(), circle.Entry22(), circle.Entry12(),
                            circle.Entry13(), circle.Entry23(), circle.Entry33()};
  for (int i = 0; i < 6; ++i) EXPECT_NEAR(QuadraticFormValue(got[i]), expected[i], 0.0) << i;

  const SymScalar a[6] = {QuadraticFormVar(L"a", 1), QuadraticFormVar(L"b", 2),
                          QuadraticFormVar(L"c", 3), QuadraticFormVar(L"d", 4),
                          QuadraticFormVar(L"e", 5), QuadraticFormVar(L"f", 6)};
  const SymQuadraticForm q(nullptr, a[0], a[1], a[2], a[3], a[4], a[5]);
  const SymScalar back[6] = {q.Entry11(), q.Entry22(), q.Entry12(),
                             q.Entry13(), q.Entry23(), q.Entry33()};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(back[i].Node(), a[i].Node()) << i;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) EXPECT_EQ(q.Entry(i, j).Node(), q.Entry(j, i).Node());
}

TEST(SymQuadraticForm, TheImageHoldsTheImagesOfTheConicsPoints) {
  // An ellipse x²/4 + y² - 1 = 0 with an xy term, moved by a rotation, a translation and a scaling.
  const SymQuadraticForm ellipse(nullptr, SymScalar(ZQReal(0.25)), SymScalar(1),
                                 SymScalar(ZQReal(0.1)), SymScalar(0), SymScalar(0), SymScalar(-1));
  const SymTransform maps[] = {SymTransform::Rotation(QuadraticFormVar(L"a", 0.9)),
                               SymTransform(Vec(1, 0), Vec(0, 1), Vec(3, -2), Vec(1, 0), Vec(0, 1),
                                            Vec(-3, 2), SymScalar(1), SymScalar(1)),
                               SymTransform(Vec(5, 0), Vec(0, 5), Vec(0, 0), Vec(0.2, 0),
                                            Vec(0, 0.2), Vec(0, 0), SymScalar(25), SymScalar(5))};
  for (const SymTransform& t : maps) {
    SymQuadraticForm image = ellipse;
    image.Transform(t);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j)
        EXPECT_NEAR(QuadraticFormValue(image.Entry(i, j)), QuadraticFormValue(image.Entry(j, i)),
                    1e-12);
    // Points of the ellipse: solve the quadratic in y for a few x.
    for (double x : {-1.5, 0.0, 1.0}) {
      const double a = 1, b = 0.2 * x, c = 0.25 * x * x - 1;
      const double y = (-b + std::sqrt(b * b - 4 * a * c)) / 2;
      ASSERT_NEAR(FormAt(ellipse, x, y), 0.0, 1e-12);
      const SymPoint moved =
          SymTransform::Apply(t, SymPoint(SymScalar(ZQReal(x)), SymScalar(ZQReal(y))));
      EXPECT_NEAR(FormAt(image, QuadraticFormValue(moved.GetX()), QuadraticFormValue(moved.GetY())),
                  0.0, 1e-9);
    }
  }
}

TEST(SymQuadraticForm, TranslationAndScalingGiveTheKnownCoefficients) {
  SymQuadraticForm circle(nullptr);
  circle.Transform(SymTransform(Vec(1, 0), Vec(0, 1), Vec(2, -3), Vec(1, 0), Vec(0, 1), Vec(-2, 3),
                                SymScalar(1), SymScalar(1)));
  // (1, 1, 0, -h, -k, h² + k² - 1) with h = 2, k = -3.
  EXPECT_NEAR(QuadraticFormValue(circle.Entry11()), 1, 1e-15);
  EXPECT_NEAR(QuadraticFormValue(circle.Entry22()), 1, 1e-15);
  EXPECT_NEAR(QuadraticFormValue(circle.Entry12()), 0, 1e-15);
  EXPECT_NEAR(QuadraticFormValue(circle.Entry13()), -2, 1e-15);
  EXPECT_NEAR(QuadraticFormValue(circle.Entry23()), 3, 1e-15);
  EXPECT_NEAR(QuadraticFormValue(circle.Entry33()), 12, 1e-15);

  const SymScalar s = QuadraticFormVar(L"s", 4.0);
  SymQuadraticForm q(nullptr, QuadraticFormVar(L"a", 2), QuadraticFormVar(L"b", 3),
                     QuadraticFormVar(L"c", 5), QuadraticFormVar(L"d", 7),
                     QuadraticFormVar(L"e", 11), QuadraticFormVar(L"f", 13));
  const SymQuadraticForm before = q;
  const SymScalar zero(0), inv = Reciprocal(s);
  q.Transform(SymTransform(SymVector(s, zero, false), SymVector(zero, s, false),
                           SymVector(zero, zero, false), SymVector(inv, zero, false),
                           SymVector(zero, inv, false), SymVector(zero, zero, false), s * s, s));
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      const int power = (i < 2) + (j < 2);
      EXPECT_NEAR(QuadraticFormValue(q.Entry(i, j)),
                  QuadraticFormValue(before.Entry(i, j)) / std::pow(4.0, power), 1e-12)
          << i << j;
    }
}

}  // namespace
