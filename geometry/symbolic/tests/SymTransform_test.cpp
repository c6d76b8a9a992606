// Tests of symbolic transforms: construction, derived values, composition and inversion applied to
// points, vectors and lines.
#include "geometry/symbolic/SymTransform.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/core/SymScalarArithmetic.h"
#include "engine/nodes/RValue.h"

namespace {

SymScalar Var(const wchar_t* name, double value) {
  return SymScalar(std::wstring(name), ZQReal(value), false);
}

double V(const SymScalar& s) {
  return s.Value().value;
}

SymVector Vec(double x, double y) {
  return SymVector(SymScalar(ZQReal(x)), SymScalar(ZQReal(y)), false);
}

// The affine map p -> M p + t with its true inverse, determinant and scale.
SymTransform Affine(double m00, double m01, double m10, double m11, double tx, double ty) {
  const double det = m00 * m11 - m10 * m01;
  const double i00 = m11 / det, i01 = -m01 / det, i10 = -m10 / det, i11 = m00 / det;
  return SymTransform(Vec(m00, m01), Vec(m10, m11), Vec(tx, ty), Vec(i00, i01), Vec(i10, i11),
                      Vec(-(i00 * tx + i01 * ty), -(i10 * tx + i11 * ty)), SymScalar(ZQReal(det)),
                      SymScalar(ZQReal(std::sqrt(std::fabs(det)))));
}

void ExpectPoint(const SymPoint& p, double x, double y, const char* what) {
  EXPECT_NEAR(V(p.GetX()), x, 1e-9 * (1 + std::fabs(x))) << what;
  EXPECT_NEAR(V(p.GetY()), y, 1e-9 * (1 + std::fabs(y))) << what;
}

TEST(SymTransform, IdentityAndRotation) {
  const SymTransform identity;
  EXPECT_TRUE(identity.Determinant().IsOne());
  EXPECT_TRUE(identity.Scale().IsOne());
  const SymTransform inverse = identity.Inverse();
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      EXPECT_EQ(inverse.Element(i, j).IsOne(), i == j);
      EXPECT_EQ(inverse.Element(i, j).IsZero(), i != j);
    }
  EXPECT_TRUE(identity.Element(3, 0).IsZero());
  EXPECT_TRUE(identity.InverseElement(0, -1).IsZero());

  const SymScalar theta = Var(L"theta", 0.7);
  const SymTransform r = SymTransform::Rotation(theta);
  EXPECT_TRUE(r.Determinant().IsOne());
  EXPECT_TRUE(r.Scale().IsOne());
  const SymPoint e(SymScalar(1), SymScalar(0));
  ExpectPoint(SymTransform::Apply(r, e), std::cos(0.7), std::sin(0.7), "rotation");
  ExpectPoint(SymTransform::Apply(r.Inverse(), e), std::cos(0.7), -std::sin(0.7),
              "inverse rotation");
}

TEST(SymTransform, UnitVectorsStayUnitOnlyUnderAScaleOfOne) {
  const SymVector unit(Var(L"x", 0.6), Var(L"y", 0.8), true);
  const SymVector rotated = SymTransform::ApplyLinear(SymTransform::Rotation(Var(L"a", 1.1)), unit);
  EXPECT_EQ(rotated.Representation().Kind(), SymBaseVector::kUnit);
  EXPECT_TRUE(rotated.Length().IsOne());
  const SymVector stretched = SymTransform::ApplyLinear(Affine(2, 0, 0, 2, 0, 0), unit);
  EXPECT_EQ(stretched.Representation().Kind(), SymBaseVector::kCartesian);
  EXPECT_NEAR(V(stretched.Length()), 2.0, 1e-15);
}

TEST(SymTransform, PointsGetTheTranslationVectorsDoNot) {
  const SymTransform t = Affine(1, 2, -1, 3, 5, -7);
  const SymPoint p(SymScalar(1), SymScalar(1));
  ExpectPoint(SymTransform::Apply(t, p), 1 + 2 + 5, -1 + 3 - 7, "point");
  const SymVector v = SymTransform::ApplyLinear(t, p);
  EXPECT_NEAR(V(v.GetX()), 3.0, 1e-15);
  EXPECT_NEAR(V(v.GetY()), 2.0, 1e-15);
  const SymPoint polar(std::make_unique<SymPolarVector>(SymScalar(1), Var(L"t", 0.0)));
  EXPECT_EQ(SymTransform::Apply(t, polar).Representation().Kind(), SymBaseVector::kCartesian);
}

TEST(SymTransform, DerivedValuesAndASingularMap) {
  SymTransform t(Vec(2, 0), Vec(0, 3), Vec(0, 0), Vec(1, 0), Vec(0, 1), Vec(0, 0), SymScalar(1),
                 SymScalar(1));
  t.UpdateDerived();
  EXPECT_NEAR(V(t.Determinant()), 6.0, 1e-15);
  EXPECT_NEAR(V(t.Scale()), std::sqrt(6.0), 1e-15);
  SymTransform tiny(Vec(1e-7, 0), Vec(0, 1e-7), Vec(0, 0), Vec(1, 0), Vec(0, 1), Vec(0, 0),
                    SymScalar(1), SymScalar(1));
  tiny.UpdateDerived();
  EXPECT_TRUE(tiny.Scale().IsZero());
  // Inverting the singular map gives non-finite cached values and no exception.
  SymTransform singular(Vec(1, 2), Vec(2, 4), Vec(0, 0), Vec(0, 0), Vec(0, 0), Vec(0, 0),
                        SymScalar(1), SymScalar(1));
  singular.UpdateDerived();
  EXPECT_TRUE(singular.Scale().IsZero());
  EXPECT_NO_THROW(singular.Invert());
  for (const SymScalar& s : {singular.Scale(), singular.Determinant()}) {
    const ZQReal value = s.Value();
    EXPECT_FALSE(value.IsFinite() && std::isfinite(value.value)) << value.value;
  }
}

TEST(SymTransform, CompositionAppliesTheSecondFirstAndInvertsByProducts) {
  const SymTransform a = Affine(0.5, -2, 1.5, 1, 3, -1);
  const SymTransform b = Affine(-1, 0.25, 2, 3, -4, 2);
  const SymTransform ab = SymTransform::Compose(a, b);
  for (double scale : {1e-3, 1.0, 1e5}) {
    const SymPoint p(SymScalar(ZQReal(0.3 * scale)), SymScalar(ZQReal(-1.7 * scale)));
    const SymPoint expected = SymTransform::Apply(a, SymTransform::Apply(b, p));
    ExpectPoint(SymTransform::Apply(ab, p), V(expected.GetX()), V(expected.GetY()), "a after b");
    // Composition with the inverse, either way round, is the identity on points.
    const SymPoint there = SymTransform::Apply(ab, p);
    ExpectPoint(SymTransform::Apply(ab.Inverse(), there), V(p.GetX()), V(p.GetY()), "inverse");
    ExpectPoint(SymTransform::Apply(SymTransform::Compose(ab.Inverse(), ab), p), V(p.GetX()),
                V(p.GetY()), "composed with its inverse");
  }
  EXPECT_NEAR(V(ab.Determinant()), V(a.Determinant()) * V(b.Determinant()), 1e-12);
  EXPECT_NEAR(V(SymTransform::Compose(ab, ab.Inverse()).Determinant()), 1.0, 1e-12);
  EXPECT_NEAR(V(SymTransform::Compose(ab, ab.Inverse()).Scale()), 1.0, 1e-12);
}

TEST(SymTransform, LinesMoveWithTheirPoints) {
  const SymTransform maps[] = {
      Affine(0.5, -2, 1.5, 1, 3, -1), SymTransform::Rotation(Var(L"a", 2.0)),
      SymTransform::Compose(SymTransform::Rotation(Var(L"a", -0.4)), Affine(1, 0, 0, 1, 10, 20))};
  const SymLine line(Var(L"a", 3.0), Var(L"b", -1.0), Var(L"c", 2.0), false);
  for (const SymTransform& t : maps) {
    const SymLine image = SymTransform::Apply(t, line);
    for (double s : {-2.0, 0.0, 3.5}) {
      SymScalar x, y;
      line.PointAt(SymScalar(ZQReal(s)), x, y);
      const SymPoint moved = SymTransform::Apply(t, SymPoint(x, y));
      const double residual =
          V(image.A()) * V(moved.GetX()) + V(image.B()) * V(moved.GetY()) + V(image.C());
      EXPECT_NEAR(residual, 0.0, 1e-9);
    }
    // The inverse carries the image back onto the line's own points.
    const SymLine back = SymTransform::Apply(t.Inverse(), image);
    SymScalar x, y;
    line.PointAt(SymScalar(1), x, y);
    EXPECT_NEAR(V(back.A()) * V(x) + V(back.B()) * V(y) + V(back.C()), 0.0, 1e-9);
  }
  const SymLine unit(Var(L"a", 0.6), Var(L"b", 0.8), SymScalar(1), true);
  EXPECT_TRUE(
      SymTransform::Apply(SymTransform::Rotation(Var(L"a", 0.3)), unit).Normal().Length().IsOne());
  EXPECT_FALSE(SymTransform::Apply(Affine(2, 0, 0, 2, 0, 0), unit).Normal().Length().IsOne());
}

}  // namespace
